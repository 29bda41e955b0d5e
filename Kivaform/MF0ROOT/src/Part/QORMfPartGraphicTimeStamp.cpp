// The part's graphic modification stamp: setting it to now, made when missing, and reading it.

#include "Kivaform/MF0ROOT/QORMfPartGraphicTimeStamp.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"

namespace {
// Writes the current clock value into an integer attribute of the part, adding the attribute on
// first use, and reads it back.
constexpr const char* kStamp = "ShowNoShowStamp";
}  // namespace

void QORMfPartGraphicModification(const QORISpecObject_var& part, unsigned char) {
  const auto access = part ? As<QORISpecAttrAccess>(part) : QORISpecAttrAccess_var();
  if (!access) return;
  auto stamp = access->GetAttrKey(kStamp);
  // The key looked up before the attribute existed is empty, so it is fetched again once the
  // attribute has been added.
  if (!stamp && SUCCEEDED(part->AddAttribute(kStamp, QORAttr::Integer, QORAttr::Neutral)))
    stamp = access->GetAttrKey(kStamp);
  if (stamp) access->SetInteger(stamp, QORSpecClock::Now());
}

std::int64_t QORMfPartGraphicTimeStamp(const QORISpecObject_var& part) {
  const auto access = part ? As<QORISpecAttrAccess>(part) : QORISpecAttrAccess_var();
  const auto stamp = AttributeKeyOf(access, kStamp);
  // -1 stands for no stamp: the attribute is missing or has never been given a value.
  if (!stamp || !access->TestAttributeValue(stamp)) return -1;
  return access->GetInteger(stamp);
}
