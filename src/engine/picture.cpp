#include "engine/picture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {

namespace {

char Arrow(char facing) {
  switch (facing) {
    case North:
      return '^';
    case East:
      return '>';
    case South:
      return 'v';
    case West:
      return '<';
    default:
      return '?';
  }
}

}  // namespace

std::string SquarePicture(const Formation& f) {
  int minX = -4, maxX = 4, minY = -4, maxY = 4;
  for (int d = 1; d <= 8; ++d) {
    minX = std::min<int>(minX, f[d].X);
    maxX = std::max<int>(maxX, f[d].X);
    minY = std::min<int>(minY, f[d].Y);
    maxY = std::max<int>(maxY, f[d].Y);
  }
  // A picture of a square thrown far apart would be useless and huge; keep it readable.
  minX = std::max(minX, -40), maxX = std::min(maxX, 40);
  minY = std::max(minY, -40), maxY = std::min(maxY, 40);
  const int width = maxX - minX + 1, height = maxY - minY + 1;
  std::vector<std::string> cells(static_cast<size_t>(width * height), " . ");
  for (int d = 1; d <= 8; ++d) {
    const int x = f[d].X, y = f[d].Y;
    if (x < minX || x > maxX || y < minY || y > maxY) continue;
    std::string& cell = cells[static_cast<size_t>((y - minY) * width + (x - minX))];
    if (cell != " . ") {
      cell = "** ";
      continue;
    }
    cell = std::string{static_cast<char>('0' + (d + 1) / 2), d % 2 ? 'b' : 'g', Arrow(f[d].Facing)};
  }
  std::string out;
  for (int y = minY; y <= maxY; ++y) {
    std::string row;
    for (int x = minX; x <= maxX; ++x)
      row += cells[static_cast<size_t>((y - minY) * width + (x - minX))];
    while (!row.empty() && (row.back() == ' ')) row.pop_back();
    out += row;
    out += '\n';
  }
  return out;
}

}  // namespace velmora
