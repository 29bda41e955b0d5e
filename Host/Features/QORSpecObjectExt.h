#pragma once
// The base implementation of a feature, from which the behaviours of feature types derive.
//
// A feature is one host object (QORSpecObject) whose late type is its start-up's type. A library gives a
// type its behaviour with a data extension derived from this class, registered on that late type and
// answering QORISpecObject and QORISpecUpdate:
//
//   QOR_REGISTER(QORMfMechanicalFeature).Kind(2).Base("QORSpecObjectExt").Extends("MechanicalFeature")
//       .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject>();
//
// The most derived late type's extension answers, so its overrides (Build, Update, Instanciate ...) are
// what the update engine and every caller reach; everything it does not override works on the feature's
// data here. The host object itself derives from this class, so a feature without behaviour works alike.

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Runtime/QORMetaClass.h"

class QORSpecObject;

class QORSpecObjectExt : public QORISpecObject, public QORISpecUpdate, public LifeCycleObject {
  QOR_CLASS(QORSpecObjectExt);

 public:
  QORSpecObjectExt();
  ~QORSpecObjectExt() override;

  QORISpecObject_var Instanciate(const QORUnicodeString& name, const QORIContainer_var& container,
                                 unsigned char flag) override;
  QORUnicodeString GetName() override;
  HRESULT SetName(const QORUnicodeString& name) override;
  QORUnicodeString GetDisplayName() override;
  std::int32_t GetUniqueIdentifier() override;
  HRESULT GetTimeStamps(std::int64_t& created, std::int64_t& modified) override;
  QORString GetType() override;
  QORString GetSuperType() override;
  QORISpecObject_var GetReference() override;
  QORISpecObject_var GetStartUp() override;
  int IsStartUp() override;
  QORISpecObject_var GetFather() override;
  QORISpecObject_var GetRootFather() override;
  HRESULT ChangeFather(const QORISpecAttrKey_var& oldKey, const QORISpecObject_var& newFather,
                       const QORISpecAttrKey_var& newKey) override;
  QORIContainer_var GetFeatContainer() override;
  HRESULT AddAttribute(const char* name, int kind, int quality) override;
  HRESULT AddAttribute(const char* name, int kind, int listKind, int quality) override;
  HRESULT RemoveAttribute(const char* name) override;
  QORISpecAttribute_var GetAttribute(const char* name) override;
  QORListValQORISpecAttribute_var ListAttributes() override;
  QORListValQORISpecObject_var ListComponents(const char* interfaceName) override;
  QORListValQORISpecObject_var ListComponentsTree(const char* interfaceName) override;
  HRESULT RemoveComponent(const QORISpecObject_var& component) override;
  HRESULT Remove(const QORISpecObject_var& component, int mode) override;
  QORISpecObject_var GetAutoNameFather() override;
  void SetAutoNameFather(const QORISpecObject_var& father) override;

  /// The update: inputs first (each through its own Update), then Build when out of date, then a new stamp.
  int Update(QORBaseUnknown_var context) override;
  int IsInactive() override;
  HRESULT Activate(int active) override;
  void MarkForRebuild() override;
  /// Runs the QORIBuild of another extension of the feature when there is one; otherwise nothing.
  HRESULT Build() override;
  int IsUpToDate(QORBaseUnknown_var context) override;
  void SetUpToDate(int upToDate) override;
  std::int64_t GetUpdateStamp() override;
  HRESULT GetUpdateStamp(std::int64_t& stamp) override;
  std::unique_ptr<QORListValQORBaseUnknown_var> GetImplementationValue(const char* className) override;
  int SetImplementationValue(QORListValQORBaseUnknown_var* values) override;
  int IsSubTypeOf(const char* typeName) override;
  QORListValQORISpecAttribute_var InverseAttrLink(const char* interfaceName, const char* attributeName,
                                                  const char* reserved) override;
  void remove(int mode) override;

  /// Declares an object an input of this feature that no attribute carries (see QORSpecAddINAttribute).
  HRESULT AddINObject(QORBaseUnknown* input);
  HRESULT RemoveINObject(QORBaseUnknown* input);

  /// Whether updates run as the feature's container changes: its container's switch; 1 without container.
  static int ActiveUpdate(const QORISpecObject_var& feature);

  /// The host object of the feature this extends (this object, for the host object itself).
  QORSpecObject& Feature() const;

 private:
  mutable QORSpecObject* feature_ = nullptr;
};
