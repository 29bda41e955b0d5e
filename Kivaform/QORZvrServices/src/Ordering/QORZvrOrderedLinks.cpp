// The ordered-link and reorderable-child answers of the modeler for the feature types of other libraries.

#include "Kivaform/QORZvrServices/QORZvrOrderedLinks.h"

#include <cstring>
#include <initializer_list>

#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"

// Here and in the registrations below, a class is tied to feature types by their names. Base and
// Answers name the same interface and have to be changed together.
QOR_REGISTER(QORCstOrderedLink)
    .Kind(4)
    .Base("QORIZviOrderedLink")
    .Extends("ConstraintPRT")
    .Answers<QORIZviOrderedLink>();
// One class serves four feature types, so its attribute names are tested alike for all of them.
QOR_REGISTER(QORPrtOrderedLink)
    .Kind(4)
    .Base("QORIZviOrderedLink")
    .Extends("RectPattern", "CircPattern", "UserPattern", "Mirror")
    .Answers<QORIZviOrderedLink>();
QOR_REGISTER(QORTwbOrderedLink)
    .Kind(4)
    .Base("QORIZviOrderedLink")
    .Extends("QORTwa_FlangeSurf_Support", "QORTwa_FlangeSurf_Fillet")
    .Answers<QORIZviOrderedLink>();
QOR_REGISTER(QORTwbOrderedLink2)
    .Kind(4)
    .Base("QORIZviOrderedLink")
    .Extends("QORTWB_Mirror")
    .Answers<QORIZviOrderedLink>();
QOR_REGISTER(QORTwbOrderedLink3)
    .Kind(4)
    .Base("QORIZviOrderedLink")
    .Extends("QORTwd_Bend")
    .Answers<QORIZviOrderedLink>();
QOR_REGISTER(QORTwbOrderedLink4)
    .Kind(4)
    .Base("QORIZviOrderedLink")
    .Extends("QORTw_CornerRelief")
    .Answers<QORIZviOrderedLink>();
QOR_REGISTER(QORZviReorderableChildTWBNewGenTool)
    .Kind(4)
    .Base("QORIZviReorderableChild")
    .Extends("TWB_NewGenTool")
    .Answers<QORIZviReorderableChild>();
QOR_REGISTER(QORZviReorderableChildTWBNewRoot)
    .Kind(4)
    .Base("QORIZviReorderableChild")
    .Extends("TWB_NewRoot")
    .Answers<QORIZviReorderableChild>();

namespace {

/// 0 when the attribute is one of the unordered names (compared exactly), 1 otherwise.
int OrderedUnless(const char* attributeName, std::initializer_list<const char*> unordered) {
  // A null name counts as ordered, and the test also keeps strcmp from being given a null pointer.
  if (!attributeName) return 1;
  for (const char* name : unordered)
    if (std::strcmp(attributeName, name) == 0) return 0;
  return 1;
}

/// Both sheet-metal fathers answer alike: anything may move but a sheet-metal root.
HRESULT SheetMetalChildIsReorderable(const QORBaseUnknown_var& child, int& reorderable) {
  // A null child is refused before reorderable is written, so the caller's value stays as it was.
  if (!child) return E_INVALIDARG;
  // Set before the type test, so a child for which GetImpl gives null stays reorderable.
  reorderable = 1;
  if (const QORBaseUnknown* implementation = child->GetImpl(0);
      implementation && implementation->IsAKindOf("TWB_NewRoot"))
    reorderable = 0;
  return S_OK;
}

}  // namespace

// Returns 0 for "blocs" and 1 for any other name; "Blocs" gives 1, as case counts.
int QORCstOrderedLink::ReferencesSpecification(const char* attributeName) {
  return OrderedUnless(attributeName, {"blocs"});
}

// Names outside the three give 1 at once, without a look at the behaviour. For the three, the
// answer depends on the feature: "Item" gives 0 when IsASolid does not fail, and 1 when it fails
// or the object has no such behaviour interface.
int QORPrtOrderedLink::ReferencesSpecification(const char* attributeName) {
  if (OrderedUnless(attributeName, {"Item", "ListSpec", "ListSpecItem"}) == 1) return 1;
  const auto behaviour = As<QORIMf3DBehavior>(Identity());
  return behaviour && !FAILED(behaviour->IsASolid()) ? 0 : 1;
}

int QORTwbOrderedLink::ReferencesSpecification(const char* attributeName) {
  return OrderedUnless(attributeName, {"SD_BaseFeat"});
}

int QORTwbOrderedLink2::ReferencesSpecification(const char* attributeName) {
  return OrderedUnless(attributeName, {"ObjectToMirror"});
}

// Either support name is enough to give 0.
int QORTwbOrderedLink3::ReferencesSpecification(const char* attributeName) {
  return OrderedUnless(attributeName, {"Bend_FirstSupport", "Bend_SecondSupport"});
}

int QORTwbOrderedLink4::ReferencesSpecification(const char* attributeName) {
  return OrderedUnless(attributeName, {"Supports"});
}

// The second object and the string are unnamed because the answer rests on the child alone; the
// caller's string is left unwritten.
HRESULT QORZviReorderableChildTWBNewGenTool::IsReorderableChild(const QORBaseUnknown_var& child,
                                                                const QORBaseUnknown_var&, int& reorderable,
                                                                QORUnicodeString&) {
  return SheetMetalChildIsReorderable(child, reorderable);
}

// Shares its rule with the class above, so a change in the helper alters the answer for both
// fathers.
HRESULT QORZviReorderableChildTWBNewRoot::IsReorderableChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var&,
                                                             int& reorderable, QORUnicodeString&) {
  return SheetMetalChildIsReorderable(child, reorderable);
}
