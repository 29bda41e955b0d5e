#pragma once
// The two replace flags of an edge access, which replace, reroute and semantic-edge code set and read.

#include <cstdint>

#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessForReplace.h"

class QORMfBRepAccessForReplaceExt : public QORIBRepAccessForReplace {
  QOR_CLASS(QORMfBRepAccessForReplaceExt);

 public:
  void SetFirstFlag(std::int32_t value) override;
  std::int32_t GetFirstFlag() override { return first_; }
  void SetSecondFlag(std::int32_t value) override { second_ = value; }
  std::int32_t GetSecondFlag() override { return second_; }

 private:
  std::int32_t first_ = 0;  // negative codes are valid
  std::int32_t second_ = 0;
};
