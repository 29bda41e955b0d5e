#pragma once
// The copy and paste of the workbench's sketches and shape features: a copy pasted as specification into a
// part lands after the part's insertion point, so that features pasted together follow one another there in
// the order of the paste. They are copied as specification only: nothing makes them a result, so in any other
// format they stay out of the copy.

#include "Kivaform/MF0CCP/QORMfCCP.h"

namespace Workbench {

class WbFeatureCCP : public QORMfCCP {
  QOR_CLASS(WbFeatureCCP);

 public:
  int BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                      const QORFormat* format) const override;
  int Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
             const QORListValQORBaseUnknown_var& targets) override;
};

}  // namespace Workbench
