#pragma once
// The selectors of elements that have nodes of their own: faces, functional faces, wire edges and domains.
// They resolve through the graph's index of what each feature made under each key.

#include "Host/Naming/QORReportSelect.h"

class QORReportFaceSelect : public QORReportSelect {
  QOR_CLASS(QORReportFaceSelect);

 public:
  /// The number of the feature that made the element.
  std::uint32_t GetIDScope() const;
  /// The key under which that feature made it.
  QORString GetName() const;
  /// The labels (or names) of what it was made from, new strings, in order.
  QORList<QORString> GetSupportLabel() const;
  /// The same, as selectors where they are labels of elements.
  QORList<QORReportSelect_var> GetFathers() const;

 protected:
  using QORReportSelect::QORReportSelect;
  Resolution Resolve(QORBrpScope* scope) const override;
};
