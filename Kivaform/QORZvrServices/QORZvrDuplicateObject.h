#pragma once
// A duplicator: a consecutive group of features to copy elsewhere, the inputs that the instantiation of the
// copy takes and their roles, and the name under which the user sees it. The part container's paste
// management keeps the duplicators of its document; the host's instantiation of templates reads the group and
// records the inputs through the template interface.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Product/QORIUdfTemplate.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"

class QORZvrDuplicateObject : public QORIUdfTemplate {
  QOR_CLASS(QORZvrDuplicateObject);

 public:
  /// Named after the catalog's "DuplicateSel", then "." and the number of duplicators made in the process.
  QORZvrDuplicateObject();
  QORZvrDuplicateObject(const QORZvrDuplicateObject&) = delete;
  QORZvrDuplicateObject& operator=(const QORZvrDuplicateObject&) = delete;
  ~QORZvrDuplicateObject() override;

  /// Each object as a feature, null for one that is no feature.
  void SetListToDuplicate(const QORListValQORBaseUnknown_var* objects);
  void SetListToDuplicate(const QORListValQORISpecObject_var* features);
  /// Appends only to an existing list, then keeps the first of equal features.
  void AddListToDuplicate(const QORListValQORISpecObject_var* features);
  /// A new list owned by the caller; null when there is no list.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetListToDuplicate() const override;
  bool IsEmpty() const;

  /// A null argument does nothing.
  void SetListInputs(const QORListValQORBaseUnknown_var* inputs) override;
  void SetListInputsRole(const QORListValQORUnicodeString* roles) override;
  std::unique_ptr<QORListValQORBaseUnknown_var> GetListInputs() const;
  std::unique_ptr<QORListValQORUnicodeString> GetListInputsRole() const;
  void GetInputsNumber(int& count) const;
  /// Null handle or empty string outside 1 to the number of inputs.
  void GetInput(int index, QORBaseUnknown_var& input) const;
  void GetInputRole(int index, QORUnicodeString& role) const;
  void SetInputRole(int index, const QORUnicodeString& role);

  QORUnicodeString GetDuplicatorAlias() const { return alias_; }
  void SetDuplicatorAlias(const QORUnicodeString& alias) { alias_ = alias; }

  /// The paste management that keeps the duplicator; null when none does.
  void GetPrtContainer(QORIPrtContCCPManagement_var& manager) const;
  /// Set by the paste management when it takes or drops the duplicator. It is not held: the management
  /// holds the duplicator and clears this before it goes.
  void SetPrtContainer(QORIPrtContCCPManagement* manager) { manager_ = manager; }

  /// Empties and drops the three lists; the alias and the paste management stay.
  void Reset();

 private:
  QORIPrtContCCPManagement* manager_ = nullptr;
  std::unique_ptr<QORListValQORISpecObject_var> toDuplicate_;
  std::unique_ptr<QORListValQORBaseUnknown_var> inputs_;
  std::unique_ptr<QORListValQORUnicodeString> roles_;
  QORUnicodeString alias_;
};
using QORZvrDuplicateObject_var = QORHandle<QORZvrDuplicateObject>;
