#pragma once
// The part an import feature takes in the document framework's management of links: what its link
// points at and how it is shown and compared, and its life cycle (activity, synchronisation, upgrade and
// break).
//
// An extension of the late type "GeometricalElement3D"; it holds no data: everything lives in the import
// feature it extends, its input and the objects they point at.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Configuration/QORISpecVersion.h"
#include "Host/Modeler/ExternalLinks/QORIActivate.h"
#include "Host/Modeler/ExternalLinks/QORIActivateInternal.h"
#include "Host/Modeler/ExternalLinks/QORIBreak.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLinkCompareValues.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLinkMigrate.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLinkValuate.h"
#include "Host/Modeler/Import/QORISynchronize.h"
#include "Host/Modeler/TreeEditing/QORIRerouteObjectLink.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfImportExternalLink : public QORIActivate,
                                public QORIActivateInternal,
                                public QORIBreak,
                                public QORIExternalLink,
                                public QORIExternalLinkCompareValues,
                                public QORIExternalLinkType,
                                public QORIExternalLinkValuate,
                                public QORIRerouteObjectLink,
                                public QORIExternalLinkMigrate,
                                public QORISpecVersion,
                                public QORISynchronize {
  QOR_CLASS(QORMfImportExternalLink);

 public:
  // The link itself.
  HRESULT GetLinkOwner(QORBaseUnknown_var& owner) override;
  HRESULT GetLinkLabel(QORUnicodeString& label) override;
  /// The element the link points at, with `load` 1 brought in and announced.
  HRESULT GetLinkTarget(QORBaseUnknown_var& target, int load) override;
  HRESULT GetLinkSource(QORBaseUnknown_var& source) override;
  HRESULT ConfirmLink() override { return S_OK; }
  HRESULT GetTargetMoniker(_SEQUENCE_octet& moniker) override;
  HRESULT IsLinkListed(int& listed) override;
  HRESULT GetTargetExternalLink(QORIExternalLink_var& link) override;
  HRESULT CompareWithTarget(int& same) override;
  /// A design link.
  HRESULT GetLinkType(QORString& type) override;

  // Re-pointing to the same element in another document.
  HRESULT CanRevaluateLink(QORUnicodeString& message) override;
  HRESULT CheckNewDocument(QORIDocId* document, QORUnicodeString& message) override;
  HRESULT RevaluateLink(QORIDocId* document) override;

  // Re-routing to another element.
  HRESULT CanRerouteLink(QORUnicodeString& message) override;
  HRESULT RerouteLink(QORPathElement* path) override;
  HRESULT CheckRerouteTarget(QORPathElement* path, QORUnicodeString& message) override;

  // Change of a link through a product context into a plain one.
  HRESULT CanMigrateLink(QORUnicodeString* message) override;
  HRESULT MigrateLink() override;

  // Activity; the internal form answers the same state.
  HRESULT GetLinkActivity(int* inactive) override;
  HRESULT ActivateLink() override;
  HRESULT DeactivateLink() override;
  HRESULT GetActivityState(int& state) override { return GetLinkActivity(&state); }
  HRESULT ActivateInternal() override { return ActivateLink(); }
  HRESULT InActivateInternal() override { return DeactivateLink(); }

  // Synchronisation.
  HRESULT GetSynchronizationStatus(int& status) override;
  HRESULT SynchronizeLink() override;
  HRESULT GetLinkTimeStamps(std::int64_t& modified) override;
  HRESULT SynchronizeWithOptions() override { return E_NOTIMPL; }

  // Spec version.
  HRESULT CheckSpecVersion() override { return S_OK; }
  HRESULT ListUpgradeModes(QORListValQORUnicodeString& modes) override;
  HRESULT UpgradeSpec(const QORBaseUnknown_var& unused, int mode) override;

  // Break.
  HRESULT GetBreakKind(int& kind) override;
  HRESULT BreakExternalLink() override;

 private:
  QORISpecObject_var Feature() const;
  QORISpecObject_var Input() const;
  /// Sets the input's "Inactive"; E_FAIL when the input has no such attribute.
  HRESULT SetInactive(int inactive);
  /// Hands the link's activity (1 active, 0 inactive) to the input's extension.
  void ChangeInputActivity(int active);
  void NotifyModified();
  /// Records a failed synchronisation in the part's failure report.
  void ReportSynchroFailure(const QORThrown& thrown);
  /// The element of the same place as the input's pointed element, in that document; empty when none.
  QORBaseUnknown_var FindTargetInDocument(QORIDocId* document);
  /// 0 when the element of the path is published by its part's product, 1 when not, E_FAIL when the
  /// path leads to no product.
  HRESULT CheckTargetPublication(QORPathElement* path, QORUnicodeString& message);
  /// Tells the input that what it points at changed.
  void NotifyInputChanged();
};

/// Which of the link interfaces an object offers.
int QORMfImportExternalLinkPreCond(QORBaseUnknown* object, const QORIID& iid);
