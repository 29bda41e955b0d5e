#pragma once
// An applicative element of a procedural report: what a feature hands the report about one operand or about
// its result. Owned by whoever made it and deleted through its virtual destructor.

#include <memory>

class QORReportAppliElt {
 public:
  virtual ~QORReportAppliElt() = default;
  /// A new copy of the same kind.
  virtual std::unique_ptr<QORReportAppliElt> Copy() const = 0;

 protected:
  QORReportAppliElt() = default;
  QORReportAppliElt(const QORReportAppliElt&) = default;
  QORReportAppliElt& operator=(const QORReportAppliElt&) = default;
};
