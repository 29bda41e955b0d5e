#pragma once
// The replace of an input's source by the replace machinery: which elements may become the source of the
// input's import, and the re-pointing of the input, whose import is then synchronised anew.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/TreeEditing/QORZvrReplaceAdapter.h"

class QORMfInputReplaceExt : public QORZvrReplaceAdapter {
  QOR_CLASS(QORMfInputReplaceExt);

 public:
  /// Always S_OK; `validity` is 1 when the candidate may become the source, else 0.
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& candidate,
                                   QORUnicodeString& message, int& validity,
                                   const QORBaseUnknown_var& oldElement) override;
  /// Always S_OK; an element equal to the replaced one, or none, changes nothing.
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override;

 private:
  /// The answer of the import's own checks, before the candidate is checked as a feature.
  int AcceptedByImport(const QORISpecObject_var& import, const QORBaseUnknown_var& candidate);
};
