#pragma once
// The renaming rules of the host's parts: no two features of a part are shown under one name. A name that
// is taken is offered back with the first free number after its stem ("Point.3" for "Point.1" when
// "Point.1" and "Point.2" are taken); an empty name is refused with none to offer.
//
// The names taken are read from the part's index of shown names, or from every feature of the part when
// the part cannot be indexed.

#include "Host/Modeler/Part/QORIZviRenamingCheckServices.h"
#include "Host/Modeler/Part/QORShownNameIndex.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfRenamingRules : public QORIZviRenamingCheckServices {
  QOR_CLASS(QORMfRenamingRules);

 public:
  HRESULT CheckNameProposalForFeature(const QORISpecObject_var& feature, const QORUnicodeString& proposal,
                                      QORUnicodeString& name) override;
  /// Pasted features are renamed one by one.
  int GetRenamingLevel() override { return 1; }
  int CheckNameProposalForPath(const QORPathElement* path, QORUnicodeString& name) override;
  HRESULT CheckNameProposalsForPaths(const QORListValQORPathElement_var& paths, QORListValQORUnicodeString& names,
                                     QORRawCollint& results) override;

 private:
  QORShownNameIndex index_;
};
