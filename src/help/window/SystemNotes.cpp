/*
 * Defines the table read by the control-system help page. There is one SystemRow per system,
 * giving the key used in its button names, the row label, the message title, three captions, three
 * unit texts and three notes. The constants in the unnamed namespace hold note sentences that
 * several rows share word for word, so changing one changes every row that uses it. In the notes,
 * "\r" breaks a line and "\r\r" leaves a blank line between paragraphs. The size 13 also appears
 * in the header's extern declaration, and SystemPage lays out one row of buttons per element, so
 * adding or removing a system means changing both declarations.
 */
#include "help/window/SystemNotes.h"

namespace morvex {

namespace {

// Notes that several buttons share.
constexpr const char* IdealOnly = "Only the ideal version is used.";
// Used as the algorithm note by four rows whose algorithm caption is "interactive". The one other
// row with that caption has a longer note of its own.
constexpr const char* InteractiveOnly = "Only the interactive version is used.";
// Used as the D action note by two rows whose D caption is "PV". The same sentence also opens two
// longer notes, where it is written out in full, so a change of wording must be repeated there.
constexpr const char* DerivativeOnPVOnly = "Only derivative on PV is used.";
// Used as the P action note by the three rows whose P caption is just "E".
constexpr const char* ProportionalOnErrorOnly = "Only proportional on error is used.";
// Used as the algorithm note by two rows whose algorithm caption is "ideal or interactive". The
// other rows with that caption give their own wording.
constexpr const char* IdealCalledIdeal = "The ideal algorithm is described as 'ideal'.";

} // namespace

// Rows appear on the page in this order, with row r placed at 1560 + r * 480 by SystemPage. Each
// key becomes part of its buttons' object names (cmd<key>Algorithm and so on), so keys should stay
// distinct. Entry n of captions and of notes belongs to button n, so both arrays must keep the
// algorithm, P action, D action order. SystemPage matches two texts exactly. The unit text
// "minutes or seconds" is drawn on two lines, and the key "Contronic" gets its P unit label moved
// 30 lower. Rewording either text changes the layout.
const std::array<SystemRow, 13> SystemRows = {{
    {"ABBMOD300",
     "ABB (MOD300)",
     "ABB MOD300",
     {"interactive", "E or PV", "E or PV"},
     {"gain", "minutes", "minutes"},
     {"The system offers what is described as the 'non-interactive' algorithm but this is different from the "
      "conventional form. It is simply the 'interactive' algorithm but with Kc applied to the proportional and "
      "derivative terms, but not to integral.\r\r"
      "The INT_FORM parameter should be set to YES to use the interactive form. Setting it to NO means that, before "
      "implementation, the value given for Ti will need to be divided by Kc.",
      "The PROPTYPE parameter should be set to ON ERROR to give proportional action based on error. Setting PROPTYPE "
      "to ON PROCESS will base the action on PV.",
      "The PREACT MODE should be set to ON ERROR to give derivative action based on error. Setting PREACT MODE to ON "
      "PROCESS will base the action on PV.\r\r"
      "The interactive algorithm includes a derivative filter parameter 'a' (fixed at 0.06)."}},
    {"ABB800xA",
     "ABB (800xA)",
     "ABB 800xA",
     {"ideal", "E or PV", "PV"},
     {"gain", "seconds", "seconds"},
     {IdealOnly,
      "For standalone and primary controllers the algorithm is described as DISCONTINUOUS and the parameter BETA DISC "
      "should be set to 0 to give proportional action based on PV. Setting it to 1 will base the action on error.\r\r"
      "If the controller is the secondary of a cascade the algorithm switches from DISCONTNUOUS to CONTINOUS when the "
      "cascade is in auto mode. The parameter BETA CONT (displayed as BETA) is then used to determine whether the "
      "proportional action is based on error or PV.\r\r"
      "Since the controller tuning is not also changed, BETA CONT and BETA DISC should be set to the same value.",
      "Only derivative on PV is used.\r\r"
      "A first order exponential filter can be applied to derivative action by setting the parameter (Tfil) to the "
      "required time constant (in seconds)."}},
    {"Emerson",
     "Emerson (Delta V)",
     "Emerson",
     {"ideal or interactive", "E or PV", "E or PV"},
     {"gain", "seconds", "seconds"},
     {"The interactive algorithm is described as 'series' and the ideal version as 'standard'.",
      "To give proportional action based on error, the STRUCTURE parameter should be set to any of:\r\r"
      "'PID Action on Error'\r"
      "'PI Action on Error, D Action on PV '\r"
      "'Two Degrees of Freedom' (with BETA set to 1)\r\r\r"
      "To give proportional action based on PV, the STRUCTURE parameter should be set to either of:\r\r"
      "'I Action on Error, PD Action on PV'\r"
      "'Two Degrees of Freedom' (with BETA set to 0)",
      "To give derivative action based on error, the STRUCTURE parameter should be set to either of:\r\r"
      "'PID Action on Error'\r"
      "'Two Degrees of Freedom' (with GAMMA set to 1)\r\r\r"
      "To give derivative action based on PV, the STRUCTURE parameter should be set to any of:\r\r"
      "'I Action on Error, PD Action on PV'\r"
      "'PI Action on Error, D Action on PV '\r"
      "'Two Degrees of Freedom' (with GAMMA set to 0)"}},
    {"Eurotherm",
     "Eurotherm (T640, T630 and T103)",
     "Eurotherm",
     {"ideal", "E", "PV"},
     {"PB%", "seconds", "seconds"},
     {IdealOnly, ProportionalOnErrorOnly, DerivativeOnPVOnly}},
    {"Foxboro",
     "Foxboro (I/A Series)",
     "Foxboro",
     {"ideal or interactive", "E or PV", "PV"},
     {"PB%", "minutes", "minutes"},
     {"Setting the MODOPT parameter to 5 will select the interactive algorithm. Setting it to 6 will select the ideal "
      "version.",
      "Setting the SPLLAG parameter to 0 will give proportional action based on PV. Setting it to 1 will base the "
      "action on error.",
      "Only derivative on PV is used.\r\r"
      "An adjustable derivative filter parameter (KD) is included. Its default value is 10."}},
    {"Contronic",
     "Hartmann and Braun (Contronic)",
     "Hartmann and Braun (Contronic)",
     {"interactive", "E or PV", "E or PV"},
     {"gain", "minutes or seconds", "minutes or seconds"},
     {InteractiveOnly,
      "The algorithm is defined by setting the ZEIFKT parameter. The default setting is PI which, like PID and PI+D "
      "V.X, has proportional action based on error. The I+PD V.X has the proportional action based on PV.",
      "The algorithm is defined by setting the ZEIFKT parameter. Setting this to PID bases derivative action on error. "
      "Setting it to PI+D V.X or I+PD V.X bases the action on PV.\r\r"
      "An adjustable derivative gain limit (VD) is included. Its default value is 0.5."}},
    {"Melody",
     "Hartmann and Braun (Melody)",
     "Hartmann and Braun (Melody)",
     {"ideal", "E or PV", "E or PV"},
     {"gain", "minutes or seconds", "minutes or seconds"},
     {IdealOnly,
      "Setting TPAR.PWD=FALSE will give proportional action based on error. Setting it to TRUE will base the action "
      "on PV.",
      "Setting TPAR.DWD=FALSE will give derivative action based on error. Setting it to TRUE will base the action on "
      "PV.\r\r"
      "An adjustable derivative gain parameter (VD) is included. Its default value is 2."}},
    {"HoneywellTDC2000",
     "Honeywell TDC2000 (BC, MFC and EC)",
     "Honeywell TDC2000",
     {"interactive", "E or PV", "E or PV"},
     {"gain", "minutes", "minutes"},
     {InteractiveOnly,
      "The 'A' equation has proportional action based on error. In the 'B' equation it is based on PV. The Extended "
      "Controller has a 'C' equation in which the proportional action is based on error.",
      "The 'A' equation has derivative action based on error. In the 'B' equation it is based on PV. The Extended "
      "Controller has a 'C' equation in which the derivative action is based on PV.\r\r"
      "A derivative filter parameter 'a' (fixed at 0.125) is included."}},
    {"HoneywellAM",
     "Honeywell TDC3000 (AM)",
     "Honeywell AM",
     {"ideal or interactive", "E or PV", "E or PV"},
     {"gain", "minutes", "minutes"},
     {IdealCalledIdeal,
      "The 'A' and 'B' equations have proportional action\r"
      "based on error. In the 'C' equation it is based on PV.",
      "The 'A' has derivative action based on error. In the 'B' and 'C' equations it is based on PV."}},
    {"HoneywellHPM",
     "Honeywell TDC3000 (HPM) and Experion",
     "Honeywell HPM",
     {"ideal or interactive", "E or PV", "E or PV"},
     {"gain", "minutes", "minutes"},
     {IdealCalledIdeal,
      "The 'A' and 'B' equations have proportional action based on error. In the 'C' equation it is based on PV.",
      "The 'A' equation has derivative action based on error. In the 'B' and 'C' equations it is based on PV.\r\r"
      "The algorithm includes a derivative filter parameter 'a' (fixed at 0.1 for the interactive version and 0.0625 "
      "for the non-interactive version)."}},
    {"Siemens",
     "Siemens PCS 7",
     "Siemens",
     {"interactive", "E", "E"},
     {"gain", "seconds", "seconds"},
     {InteractiveOnly, ProportionalOnErrorOnly, "Only derivative on error is used."}},
    {"Valmet",
     "Valmet DNA",
     "Valmet",
     {"interactive", "E", "PV"},
     {"gain", "seconds", "seconds"},
     {InteractiveOnly, ProportionalOnErrorOnly, DerivativeOnPVOnly}},
    {"Yokogawa",
     "Yokogawa (Centum V, XL and CS)",
     "Yokogawa",
     {"ideal", "E or PV", "E or PV"},
     {"PB%", "seconds", "seconds"},
     {IdealOnly,
      "'Basic Type (PID)' and 'PV Derivative Type PID Control (PI-D)' have proportional action based on error\r\r"
      "'Proportional PV Derivative Type PID Control (I-PD)' has proportional action based on PV\r\r"
      "In Centum V the algorithm used by the secondary of a cascade is automatically switched to proportional on error "
      "if the cascade is broken and to proportional on PV if not.\r\r"
      "In XL and CS this switching can (and should) be disabled, because controller tuning is not also changed.",
      "'Basic Type (PID)' has derivative action based on error\r\r"
      "'PV Derivative Type PID Control (PI-D)' and 'Proportional PV Derivative Type PID Control (I-PD)' have "
      "derivative action based on PV"}},
}};

} // namespace morvex
