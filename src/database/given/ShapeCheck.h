#pragma once
// Checks a loader's tables against the shapes stated for them.
#include "database/TuningDatabase.h"
#include "database/given/StatedLoaders.h"

#include <string>
#include <vector>

namespace morvex::given {

DatabaseTable& TableOf(TuningDatabase& db, Table t);
const DatabaseTable& TableOf(const TuningDatabase& db, Table t);

// The lookup's bilinear interpolation of one table at (θ/τ, ts/(60τ)); Kc on its logarithm.
double Interpolate(const TuningDatabase& db, Table t, double thetaTau, double tsTau);

struct Breach {
    const Shape* shape;
    int row;    // the cell (or the end of the step) where the shape breaks; 0 for the whole table
    int column;
    std::string what;
};

// The rows row0..row1 and columns column0..column1 that a shape covers.
struct Region {
    int row0, row1, column0, column1;
};
Region RegionOf(const Shape& s);

// Whether the shape skips the row (a step rule: the step that ends in the row) by its exceptions.
bool Excepted(const Shape& s, int row);

// "table Ti, rule Falls at row 12 column 3: step to 0.5" and the like.
std::string Describe(const Breach& breach);

// Every breach of the loader's hard shapes in `db`, and of its soft ones too when asked.
std::vector<Breach> CheckShapes(const StatedLoader& loader, const TuningDatabase& db, bool withSoft);

} // namespace morvex::given
