#pragma once
// Services of the feature modeler that are no operation of one feature.

#include <cstdint>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORError.h"

/// 1 when the container is a copy buffer (a feature container so marked); 0 otherwise, empty ones too.
int QORSpecIsClipSource(QORBaseUnknown* container);
/// Declares `input` an input of `feature` that no attribute carries (an external input): the update brings
/// it up to date first, and its changes make the feature out of date. S_FALSE when it was one already.
HRESULT QORSpecAddINAttribute(QORBaseUnknown* feature, QORBaseUnknown* input);
HRESULT QORSpecRemoveINAttribute(QORBaseUnknown* feature, QORBaseUnknown* input);
/// Declares `input`, a feature of another document as a rule, an external input of `feature`: the update of
/// `feature` does not bring it up to date (its own document does), but rebuilds `feature` once the input was
/// built after it. The input is held weakly. S_FALSE when it was one already.
HRESULT QORSpecAddINExternal(QORBaseUnknown* feature, QORBaseUnknown* input);
/// S_FALSE when it was none.
HRESULT QORSpecRemoveINExternal(QORBaseUnknown* feature, QORBaseUnknown* input);
/// The live external inputs of the feature, in the order they were added.
QORListValQORISpecObject_var QORSpecListINExternal(QORBaseUnknown* feature);
/// S_OK when the attribute holds its value itself, S_FALSE when it takes it through a link to another
/// attribute, E_FAIL when it has no value.
HRESULT QORSpecIsLocalValue(QORISpecAttribute* attribute);
/// The update cycle that passes through `feature`: a looped cycle error whose members run from the feature
/// along its inputs back to it, the feature first; null when its inputs never lead back to it.
QORError_var QORUpdateFindCycle(QORBaseUnknown* feature);
/// 1 when the key names an attribute of the feature itself; a key of another feature is not valid for it.
int QORSpecIsValidKey(QORBaseUnknown* feature, const QORISpecAttrKey_var& key);
/// Keeps the feature's list attribute of the key as an array; E_INVALIDARG for a key that is not the
/// feature's, or not of a list.
HRESULT QORSpecSetArrayMode(QORBaseUnknown* feature, const QORISpecAttrKey_var& key);
/// 1 when the feature's list attribute of the key is kept as an array.
int QORSpecIsArrayMode(QORBaseUnknown* feature, const QORISpecAttrKey_var& key);
/// The feature of a number in a container, empty for 0.
QORISpecObject_var QORSpecFindByNumber(QORBaseUnknown* container, std::int32_t number);

/// The modeler's clock: seconds since the epoch, or the value a test set.
class QORSpecClock {
 public:
  static std::int64_t Now();
  /// Stops the clock at `seconds`; a negative value lets it run again.
  static void Set(std::int64_t seconds);
};

/// The current time of the host: the modeler's clock.
inline std::int64_t QORGetCurrentTime() { return QORSpecClock::Now(); }

/// The update stamps: one counter for the process, above every stamp of an open document.
class QORSpecStamps {
 public:
  static std::int64_t Next();
  /// Moves the counter above `stamp` (after opening a document).
  static void Cover(std::int64_t stamp);
};

/// The father of an object that is a feature; empty for a null object, one that is no feature, or a root.
template <class Object>
QORISpecObject_var FatherOf(const Object& object) {
  const auto feature = As<QORISpecObject>(object);
  return feature ? feature->GetFather() : QORISpecObject_var();
}

/// Whether a feature's late type is `type` or one derived from it (`IsSubTypeOf`); false for a null feature.
inline bool IsOfType(const QORISpecObject_var& feature, const char* type) {
  return feature && feature->IsSubTypeOf(type);
}
/// The same question of any object, asked as a feature; false for one that is no feature.
template <class Object>
bool IsOfType(const Object& object, const char* type) {
  return IsOfType(As<QORISpecObject>(object), type);
}

/// The components of an object that is a feature, of every kind; empty for a null object or one that is no
/// feature.
inline QORListValQORISpecObject_var ComponentsOf(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  return feature ? feature->ListComponents(QORBaseUnknown::InterfaceName()) : QORListValQORISpecObject_var();
}

/// The feature container a feature lies in; empty for a null feature.
inline QORIContainer_var ContainerOf(const QORISpecObject_var& feature) {
  return feature ? feature->GetFeatContainer() : QORIContainer_var();
}

/// The naming context of the container a feature lies in, where its persistent names are written; empty for
/// a null feature or a container that is no naming context.
inline QORINamingContext_var NamingContextOf(const QORISpecObject_var& feature) {
  return feature ? As<QORINamingContext>(feature->GetFeatContainer()) : QORINamingContext_var();
}

/// Whether a feature takes part in updates: its own activity, which the update engine reads (an inactive one is
/// only marked up to date). No feature is not active. The activity of mechanical features that users switch is
/// another question (IsInactive beside QORIMechanicalProperties).
inline bool IsActive(const QORISpecObject_var& feature) { return feature && !feature->IsInactive(); }
