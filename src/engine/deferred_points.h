// A table of points (pivot points, group centres, line centres) that is worked out when it is
// first read. The driver sets up all three tables for every statement, twice, and most calls
// read one of them or none.
#pragma once

#include <array>
#include <cstdint>

#include "engine/types.h"

namespace velmora {

// Everything a table is worked out from, taken when it was asked for.
struct PointsRequest {
  Formation Square{};    // the context's square then
  uint8_t Members = 0;   // the set, dancer d as bit d - 1
  uint8_t Switches = 0;  // the concept switches the group centres read
};

// Writes the requested points into T and returns the dancers written (bit d - 1 for dancer d);
// the others keep their entries.
using PointsRecipe = uint8_t (*)(const PointsRequest&, PointTable& T);

class DeferredPoints {
 public:
  DeferredPoints() = default;
  DeferredPoints& operator=(const PointTable& t) {
    table_ = t;
    waiting_ = 0;
    return *this;
  }

  // The table as recipe would leave it, worked out on the first read. A recipe that writes
  // every dancer makes the requests before it moot.
  void Request(PointsRecipe recipe, const Formation& square, uint8_t members, uint8_t switches,
               bool writesAll) {
    if (writesAll) waiting_ = 0;
    if (waiting_ == queue_.size()) Settle();
    // Written in place: the square is copied once, whole (its padding bytes too, which the
    // memories' keys compare).
    Waiting& w = queue_[waiting_++];
    w.Recipe = recipe;
    w.Request.Square = square;
    w.Request.Members = members;
    w.Request.Switches = switches;
  }

  const PointTable& Get() const {
    if (waiting_ != 0) Settle();
    return table_;
  }
  PointTable& Edit() {
    if (waiting_ != 0) Settle();
    return table_;
  }
  // For writing every entry: whatever was still to be worked out is dropped.
  PointTable& Overwrite() {
    waiting_ = 0;
    return table_;
  }
  operator const PointTable&() const { return Get(); }
  operator PointTable&() { return Edit(); }
  const Point& operator[](int dancer) const { return Get()[dancer]; }
  Point& operator[](int dancer) { return Edit()[dancer]; }
  friend bool operator==(const DeferredPoints& a, const DeferredPoints& b) {
    return a.Get() == b.Get();
  }

 private:
  struct Waiting {
    PointsRecipe Recipe = nullptr;
    PointsRequest Request;
  };

  // Newest request first: an entry it writes hides whatever the older ones would have written,
  // so an older request is worked out only for the dancers nobody newer wrote.
  void Settle() const {
    uint8_t written = 0;
    for (size_t i = waiting_; i-- > 0 && written != 0xFF;) {
      PointTable points = table_;
      const uint8_t mine =
          static_cast<uint8_t>(queue_[i].Recipe(queue_[i].Request, points) & ~written);
      for (int d = 1; d <= 8; ++d)
        if (mine & (1u << (d - 1))) table_[d] = points[d];
      written = static_cast<uint8_t>(written | mine);
    }
    waiting_ = 0;
  }

  mutable PointTable table_{};
  mutable std::array<Waiting, 4> queue_{};
  mutable size_t waiting_ = 0;
};

}  // namespace velmora
