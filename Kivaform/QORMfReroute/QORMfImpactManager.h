#pragma once
// The sets of features a replace being prepared keeps asking about: those selected for the replace, those
// they impact, and the specific elements of the part.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORSysSimpleHashTable;

/// The context of the replace that an impact manager serves, stored as an int.
enum QORMfReplaceContext : int {};

class QORMfImpactManager : public QORBaseUnknown {
  QOR_CLASS(QORMfImpactManager);

 public:
  /// Fills the selected and impacted sets from the feature.
  HRESULT Init(const QORISpecObject_var& feature, QORMfReplaceContext context);
  /// Fills the set of the part's specific elements that have external references.
  HRESULT ResearchSpecificElements();
  /// The set of the features impacted by the replace, owned by the manager; null until `Init` has filled it.
  HRESULT Get_ImpactedFeats(QORSysSimpleHashTable*& impacted);
  /// The part's specific elements, researched once.
  HRESULT GetSpecificElements(QORListValQORISpecObject_var& specifics);
  /// The context of the replace the manager serves.
  QORMfReplaceContext GetReplaceContext();
};
