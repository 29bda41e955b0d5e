// The geometric-reroute permission of a B-rep feature, kept in its property "AllowGeomReroute": 0 not set,
// 1 allowed for the next build, 2 forbidden.

#include "Host/Features/QORIProperty.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

namespace {

// Reads and writes the permission through the feature's QORIProperty interface, and spends a
// one-build allowance once it is used. ConsumeGeomRerouteAllowed goes through
// ManagePropertyAllowGeomReroute for both steps and writes 0 back only when it read 1, so a stored
// 2 stays in force from build to build.
constexpr const char* kAllowGeomReroute = "AllowGeomReroute";
constexpr int kBreadcrumb = 1234567;
constexpr int kRead = 0;
constexpr int kWrite = 1;
constexpr int kNotSet = 0;
constexpr int kAllowed = 1;
constexpr int kForbidden = 2;

}  // namespace

void QORMfBRep::ManagePropertyAllowGeomReroute(int action, int& value) {
  const auto properties = As<QORIProperty>(this);
  if (!properties) {
    QORSysBftier(kBreadcrumb, "QORMfBRep::ManagePropertyAllowGeomReroute no adhesion to QORIProperty", 0);
    return;
  }
  if (action == kRead) {
    // Set before the lookup, so a failed read or a stored value other than 1 or 2 answers 0.
    value = kNotSet;
    QORPropertyValue stored;
    if (FAILED(properties->GetProperty(kAllowGeomReroute, stored))) return;
    for (const int known : {kAllowed, kForbidden})
      if (stored == QORPropertyValue(std::int64_t{known})) value = known;
    return;
  }
  if (action != kWrite) {
    QORSysBftier(kBreadcrumb, "QORMfBRep::ManagePropertyAllowGeomReroute bad argument information", 0);
    return;
  }
  if (value < kNotSet || value > kForbidden) {
    QORSysBftier(kBreadcrumb, "QORMfBRep::ManagePropertyAllowGeomReroute bad argument action", 0);
    return;
  }
  properties->SetProperty(kAllowGeomReroute, QORPropertyValue(std::int64_t{value}));
}

void QORMfBRep::ConsumeGeomRerouteAllowed() {
  // A feature without the property interface leaves this value untouched; starting from 0 makes it
  // return without writing.
  int value = kNotSet;
  ManagePropertyAllowGeomReroute(kRead, value);
  if (value != kAllowed) return;
  value = kNotSet;
  ManagePropertyAllowGeomReroute(kWrite, value);
}
