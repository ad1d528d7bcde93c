#pragma once
// A host plant window for the tests: it holds its controls' texts and options in maps, logs every
// write in order, and fails the test on any control name that a real host does not have.
#include "display/NumberText.h"
#include "hostcopy/transfer/HostPlantWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace morvex {

class FakeHostPlantWindow : public IHostPlantWindow {
public:
    FakeHostPlantWindow();

    void SetText(std::string_view name, double value) override { write(name, false, value); }
    void SetTextElement0(std::string_view name, double value) override { write(name, true, value); }
    std::string Text(std::string_view name) const override { return read(name, false); }
    std::string TextElement0(std::string_view name) const override { return read(name, true); }
    bool Option(std::string_view name) const override { return option(name, false); }
    bool OptionElement0(std::string_view name) const override { return option(name, true); }
    double ScanBase(HostBase base) const override { return bases.at(base); }
    std::int16_t BufferLength(HostBuffer buffer) const override { return buffers.at(buffer); }

    // "name=text" per write, element 0 of an array written as "name(0)=text".
    std::vector<std::string> writes;
    // Texts by name, "name(0)" for element 0 of an array; a text never set reads as empty.
    std::map<std::string, std::string> texts;
    // Selected options by name, "name(0)" for element 0 of an array.
    std::set<std::string> selected;
    std::map<HostBase, double> bases;
    std::map<HostBuffer, std::int16_t> buffers;
    // Makes the host show something else than it was given, as a host may.
    std::map<std::string, std::string> echoes;

private:
    static std::string Key(std::string_view name, bool element0)
    {
        return std::string(name) + (element0 ? "(0)" : "");
    }

    void write(std::string_view name, bool element0, double value)
    {
        const std::string key = Key(name, element0);
        if (!textBoxes_.contains(key))
            ADD_FAILURE() << "the host has no text box " << key;
        const auto echo = echoes.find(key);
        texts[key] = echo != echoes.end() ? echo->second : GeneralText(value);
        writes.push_back(key + "=" + GeneralText(value));
    }

    std::string read(std::string_view name, bool element0) const
    {
        const std::string key = Key(name, element0);
        if (!textBoxes_.contains(key))
            ADD_FAILURE() << "the host has no text box " << key;
        const auto found = texts.find(key);
        return found == texts.end() ? std::string() : found->second;
    }

    bool option(std::string_view name, bool element0) const
    {
        const std::string key = Key(name, element0);
        if (!options_.contains(key))
            ADD_FAILURE() << "the host has no option " << key;
        return selected.contains(key);
    }

    std::set<std::string> textBoxes_;
    std::set<std::string> options_;
};

// The host's controls as the plant windows name them, typed here apart from the frames' table.
inline FakeHostPlantWindow::FakeHostPlantWindow()
{
    const char* scanFields[] = {"txtTs",   "txtLC2Ts", "txtLC3Ts", "txtTC2Ts",  "txtTC3Ts", "txtQC2Ts",
                                "txtQC3Ts", "txtLC5Ts", "txtPC6Ts", "txtQC11Ts"};
    const char* deadtimeBoxes[] = {"txtFY2theta", "txtIMCTheta", "txtSmithProcessTheta", "txtMIMOTY1theta",
                                   "txtMIMOFY1theta"};
    // Each stands for the three fields <prefix>Kc, <prefix>Ti and <prefix>Td.
    const char* triples[] = {
        "txtTC1E",      "txtTC1PV",      "txtNormal",     "txtLinear",    "txtFC3",        "txtFC3toPC8",
        "txtFC22",      "txtPC8",        "txtPC9split",   "txtPC9toValveA", "txtPC9toValveB", "txtVPC1",
        "txtTC1toHC4",  "txtTC1toPC8",   "txtTC1toFC3",   "txtTC10",      "txtPIDE",       "txtPIDPV",
        "txtSmith",     "txtTC2toFC6",   "txtTC2toFC5",   "txtTC2toRC3",  "txtTC2toRC6",   "txtTC3toFC7",
        "txtTC3toFC8",  "txtTC3toRC7",   "txtQC2",        "txtQC3",       "txtLC5toFC24",  "txtLC5toRC24",
        "txtPC6toB1",   "txtQC11toFC23", "txtQC11toRC23", "txtSISOPID1",  "txtMISOmultiplePID1",
        "txtMISOmultiplePID2", "txtMIMOPID1", "txtMIMOPID2", "txtHC2",    "txtHC5",        "txtHC1",
        "txtSC1",       "txtdeltaP",     "txtPdischarge", "txtPdifference", "txtPratio",   "txtSpeed",
        "txtPower",     "txtPolytropic"};
    // The reactor's adapted sets end in "Adapt": txtTC10KcAdapt.
    const char* adaptedTriples[] = {"txtTC10", "txtPIDE", "txtPIDPV", "txtSmith"};
    // Control arrays: only element 0 is written and read.
    const char* arrayTriples[] = {"txtLC2toFC5", "txtLC2toFC6", "txtLC2toBoth", "txtLC3toFC7", "txtLC3toFC8"};

    for (const char* name : scanFields)
        textBoxes_.insert(name);
    for (const char* name : deadtimeBoxes)
        textBoxes_.insert(name);
    for (const char* part : {"Kc", "Ti", "Td"}) {
        for (const char* prefix : triples)
            textBoxes_.insert(std::string(prefix) + part);
        for (const char* prefix : adaptedTriples)
            textBoxes_.insert(std::string(prefix) + part + "Adapt");
        for (const char* prefix : arrayTriples)
            textBoxes_.insert(std::string(prefix) + part + "(0)");
    }
    for (const char* name : {"txtLC1KClinearTight", "txtLC1TIlinearTight", "txtLC1TDlinearTight"})
        textBoxes_.insert(name);

    for (const char* name : {"optPC8auto", "optPC8man", "optFC3auto", "optFC3man", "optPC9split", "optPC9VPC",
                             "optLC2reverse", "optLC3reverse", "optTC2reverse", "optTC3reverse", "optQC2reverse",
                             "optQC3reverse", "optLC2tuning(0)", "optLC3tuning(0)"})
        options_.insert(name);

    for (HostBase base : {HostBase::Drum, HostBase::Heater, HostBase::Reactor, HostBase::Effluent,
                          HostBase::Distillation, HostBase::Boiler, HostBase::Optimiser, HostBase::Compressor})
        bases[base] = 1;
    for (HostBuffer buffer : {HostBuffer::HostDeadtime, HostBuffer::TY1Deadtime, HostBuffer::FY1Deadtime})
        buffers[buffer] = 100;
}

} // namespace morvex
