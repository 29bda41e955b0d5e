#pragma once
// What the dumps of B-rep features and of initial edges share: the levels of their full and short forms,
// and how they write kernel objects on the trace stream, by tag.

#include "Host/Kernel/QORBody.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace QORMfFeatureDumpForms {

inline bool IsFullLevel(int level) { return level == 0 || level == 1; }
inline bool IsShortLevel(int level) { return level == 10 || level == 11; }

/// The tags of the objects, separated by ",".
inline void WriteTags(const QORListValQORBaseUnknown_var& objects) {
  bool first = true;
  for (const QORBaseUnknown_var& object : objects) {
    if (!first) QORMfTrace::trace << ",";
    first = false;
    QORMfTrace::trace << QORMfTopoServices::GetTag(object);
  }
}

inline int TagOf(const QORBody_var& body) { return QORMfTopoServices::GetTag(body); }

}  // namespace QORMfFeatureDumpForms
