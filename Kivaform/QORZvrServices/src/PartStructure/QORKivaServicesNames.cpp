// The name of a feature relative to its fathers, or for a B-rep feature to its supports.

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"

namespace {

constexpr const wchar_t* kNullFeatureName = L"Null Feature";
constexpr const wchar_t* kSupportSeparator = L"\\";
constexpr const wchar_t* kFatherSeparator = L"/";

QORUnicodeString Joined(const QORUnicodeString& first, const wchar_t* separator, const QORUnicodeString& second) {
  return first + QORUnicodeString(separator) + second;
}

}  // namespace

// A positive depth asks for that many names along the chain of fathers; zero or less gives the
// name built from the supports.
QORUnicodeString QORKivaServices::GetRelativeDisplayName(const QORBaseUnknown_var& object, int depth, bool prepend) {
  return depth > 0 ? GetRelativeDisplayName_N(object, depth, prepend) : GetRelativeDisplayName_0(object, prepend);
}

// The alias wins, and the display name fills in when there is no alias or it is empty. Null gives
// an empty name, not the null feature text.
QORUnicodeString QORKivaServices::GetSimpleDisplayName(const QORISpecObject_var& object) {
  if (!object) return {};
  if (const auto alias = As<QORIAlias>(object)) {
    QORUnicodeString name = alias->GetAlias();
    if (!name.IsEmpty()) return name;
  }
  return object->GetDisplayName();
}

QORUnicodeString QORKivaServices::GetRelativeDisplayName_0(const QORBaseUnknown_var& object, bool prepend) {
  if (!object) return kNullFeatureName;
  const auto feature = As<QORISpecObject>(object);
  const QORUnicodeString own = GetSimpleDisplayName(feature);
  const auto brep = As<QORIMfBRep>(object);
  const QORISpecObject_var support = brep ? brep->GetSupport() : QORISpecObject_var();
  if (!support) return own;
  // Supports are joined with prepend false whatever the caller asked for, so their chain reads
  // from the outermost inwards. For E on F on P the result is "P\F\E", or "E\P\F" with prepend.
  const QORUnicodeString supportName = GetRelativeDisplayName_0(support, false);
  return prepend ? Joined(own, kSupportSeparator, supportName) : Joined(supportName, kSupportSeparator, own);
}

QORUnicodeString QORKivaServices::GetRelativeDisplayName_N(const QORBaseUnknown_var& object, int depth, bool prepend) {
  QORUnicodeString name;
  QORISpecObject_var current = As<QORISpecObject>(object);
  // Depth counts the object's own name too, and the walk ends early when there is no father left.
  // Here prepend puts the father in front: for C under B with depth 2 it gives "B/C", otherwise
  // "C/B".
  for (int collected = 0; current && collected < depth; ++collected) {
    const QORUnicodeString own = GetSimpleDisplayName(current);
    if (collected == 0)
      name = own;
    else
      name = prepend ? Joined(own, kFatherSeparator, name) : Joined(name, kFatherSeparator, own);
    const auto brep = As<QORIMfBRep>(current);
    // A B-rep feature climbs to its support, other features to their father, so one name can mix
    // both.
    current = brep ? brep->GetSupport() : current->GetFather();
  }
  return name;
}
