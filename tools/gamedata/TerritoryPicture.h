#pragma once
#include "gamedata/SqlDb.h"

#include <string>
#include <vector>

namespace gamedata {

// The territory picture "statemap2.png": every city's land painted in the city's mask colour
// (column 10 of "City"), transparent where no city lies, so the map can tell a city by the
// colour under a touch and recolour its land by holder. Land is the area within kLandRadius of
// a city's map place, each pixel going to the nearest city.
struct TerritoryPicture {
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    static constexpr double kLandRadius = 0.07;

    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // rows top first

    static TerritoryPicture paint(SqlDb& gameplay);
    void writePng(const std::string& path) const;
    static TerritoryPicture readPng(const std::string& path);
};

}  // namespace gamedata
