#pragma once
// The name under which a mechanical feature is shown: the alias stored on the feature, decorated when the
// feature is a pasted copy; else the name that an import's synchronisation gave it, the relabelled name of
// a geometrical set, the name of the sub-element that a B-rep feature designates, or its display name.
// Renaming stores the alias, or unsets it when the new name is the display name.
//
// An extension of the late type "MechanicalFeature", from which more specific aliases derive. All its
// state is the feature's: it keeps nothing of its own.

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfAlias : public QORIAlias {
  QOR_CLASS(QORMfAlias);

 public:
  QORMfAlias();
  ~QORMfAlias() override;

  void SetAlias(const QORUnicodeString& name) override;
  QORUnicodeString GetAlias() override;

 protected:
  /// The stored alias: the alias attribute, else the older "ZVAlias" property. S_OK when one was found;
  /// `name` is left as it was otherwise.
  HRESULT GetPersistentName(const QORISpecObject_var& feature, QORUnicodeString& name);
  /// `in` decorated as the paste naming asked for a copy or a result; `out` is `in` when there is nothing
  /// to decorate. E_FAIL for a null feature or a malformed list of steps.
  HRESULT GetNLSName(const QORISpecObject_var& feature, const QORUnicodeString& in, QORUnicodeString& out);
  /// The name given by the synchronisation of an import with its publication; E_FAIL when there is none.
  HRESULT GetNameFromSynchro(const QORISpecObject_var& feature, QORUnicodeString& name);

 private:
  QORISpecObject_var Feature();
  /// The display name of a geometrical set with its generic label replaced as the set's kind asks.
  QORUnicodeString RelabelledSetName(const QORISpecObject_var& set);
  /// Drops the copy decoration of a feature renamed to `name`, unless the paste naming chose the name.
  void ForgetCopyDecoration(const QORISpecObject_var& feature, const QORUnicodeString& oldName,
                            const QORUnicodeString& name);
};
