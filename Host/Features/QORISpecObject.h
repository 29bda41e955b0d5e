#pragma once
// A feature of the host's feature-specification modeler. Every feature of a part is one: an object whose
// late type is its start-up's type, with attributes added and removed on the live instance, a father, a
// container, a number, and an update.

#include <cstdint>
#include <memory>

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORISpecObject;
using QORISpecObject_var = QORHandle<QORISpecObject>;
using QORListValQORISpecObject_var = QORList<QORISpecObject_var>;
class QORIContainer;
using QORIContainer_var = QORHandle<QORIContainer>;
class QORISpecAttrKey;
using QORISpecAttrKey_var = QORHandle<QORISpecAttrKey>;

class QORISpecObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecObject);

 public:
  /// A new feature made from this one (a start-up or a feature) in `container` (this one's when empty),
  /// with the same late type, attributes and values; components are instantiated with it (given `flag`),
  /// other links point where this one's do. The copy has no father. Empty when it cannot be made.
  virtual QORISpecObject_var Instanciate(const QORUnicodeString& name, const QORIContainer_var& container,
                                         unsigned char flag) = 0;
  virtual QORUnicodeString GetName() = 0;
  virtual HRESULT SetName(const QORUnicodeString& name) = 0;
  /// The name shown to people: the name, or the type and number when it has none.
  virtual QORUnicodeString GetDisplayName() = 0;
  /// The feature's number: above 0, unique in its container, kept over save and open.
  virtual std::int32_t GetUniqueIdentifier() = 0;
  /// Creation and last modification, in seconds of the modeler's clock.
  virtual HRESULT GetTimeStamps(std::int64_t& created, std::int64_t& modified) = 0;
  /// The late type's name, and that of its parent type.
  virtual QORString GetType() = 0;
  virtual QORString GetSuperType() = 0;
  /// The object this one was instantiated from (a start-up or a feature), with a reference added.
  virtual QORISpecObject_var GetReference() = 0;
  /// The start-up of the feature's type.
  virtual QORISpecObject_var GetStartUp() = 0;
  /// 1 for a start-up.
  virtual int IsStartUp() = 0;
  /// The feature that aggregates this one through a component attribute; empty at the root.
  virtual QORISpecObject_var GetFather() = 0;
  /// The topmost father (this feature when it has none).
  virtual QORISpecObject_var GetRootFather() = 0;
  /// Moves the feature from the father's attribute `oldKey` (the aggregating one when empty) to the
  /// attribute `newKey` of `newFather` ("_FtrList" when empty): a list gets it appended.
  virtual HRESULT ChangeFather(const QORISpecAttrKey_var& oldKey, const QORISpecObject_var& newFather,
                               const QORISpecAttrKey_var& newKey) = 0;
  /// The feature container, with a reference added.
  virtual QORIContainer_var GetFeatContainer() = 0;

  /// Adds an attribute to this live feature: a single value of `kind`, or a list (kind 25) of `listKind`.
  /// Adding a name that exists fails (S_FALSE when it is the same declaration).
  virtual HRESULT AddAttribute(const char* name, int kind, int quality) = 0;
  virtual HRESULT AddAttribute(const char* name, int kind, int listKind, int quality) = 0;
  /// Removes the attribute and its values: links through it go, components lose their father.
  virtual HRESULT RemoveAttribute(const char* name) = 0;
  virtual QORISpecAttribute_var GetAttribute(const char* name) = 0;
  virtual QORListValQORISpecAttribute_var ListAttributes() = 0;
  /// The components (objects held by component attributes) that answer the interface of that name, in
  /// attribute order; "QORBaseUnknown" lists all.
  virtual QORListValQORISpecObject_var ListComponents(const char* interfaceName) = 0;
  /// The same, at every level below this feature, parents before their components.
  virtual QORListValQORISpecObject_var ListComponentsTree(const char* interfaceName) = 0;
  /// Takes a component out of its attribute, without removing it from the document.
  virtual HRESULT RemoveComponent(const QORISpecObject_var& component) = 0;
  /// Removes a component from the document (its own components first); `mode` non-zero when the document
  /// is closing. The removed object stays queryable for whoever holds it.
  virtual HRESULT Remove(const QORISpecObject_var& component, int mode) = 0;

  /// The feature in whose tree this one is named automatically; empty when none was given or it is gone.
  virtual QORISpecObject_var GetAutoNameFather() = 0;
  /// Makes `father` the feature's automatic-naming father (none when empty). A feature without a name of its
  /// own then takes its automatic name: its type and the first number that no feature of the father's tree
  /// is named with ("FeatureRSUR.3" when ".1" and ".2" are taken).
  virtual void SetAutoNameFather(const QORISpecObject_var& father) = 0;

  /// Brings the feature up to date: its inputs first, then its build when it is out of date. Answers the
  /// build's status; errors pass; a cycle is thrown as a QORSpecCycleError.
  virtual int Update(QORBaseUnknown_var context) = 0;
  virtual int IsInactive() = 0;
  virtual HRESULT Activate(int active) = 0;
  /// Makes the feature and everything that depends on it out of date.
  virtual void MarkForRebuild() = 0;
  /// The feature's own computation, run by Update.
  virtual HRESULT Build() = 0;
  virtual int IsUpToDate(QORBaseUnknown_var context) = 0;
  virtual void SetUpToDate(int upToDate) = 0;
  /// Values computed by the build, of a class ("QORBody", "QORGeometry" ...): a new list, null for none.
  virtual std::unique_ptr<QORListValQORBaseUnknown_var> GetImplementationValue(const char* className) = 0;
  virtual int SetImplementationValue(QORListValQORBaseUnknown_var* values) = 0;

  /// 1 when the feature's type is `typeName` (a type or start-up name) or derives from it.
  virtual int IsSubTypeOf(const char* typeName) = 0;
  /// The attributes of other features that point at this one (or at one of its attributes), whose owner
  /// answers `interfaceName` (any when empty) and whose name is `attributeName` (any when empty); the
  /// aggregating attribute included. Always a list, empty when nothing points here.
  virtual QORListValQORISpecAttribute_var InverseAttrLink(const char* interfaceName, const char* attributeName,
                                                          const char* reserved) = 0;
  /// Changes at every update that built the feature; never 0.
  virtual std::int64_t GetUpdateStamp() = 0;
};
