#pragma once
// The part an import feature takes in the document framework's management of links: what its link
// points at and how it is shown and compared, and its life cycle (activity, synchronisation, upgrade and
// break).
//
// An extension of the late type "GeometricalElement3D"; it holds no data: everything lives in the import
// feature it extends, its input and the objects they point at.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIActivate.h"
#include "Host/Modeler/QORIActivateInternal.h"
#include "Host/Modeler/QORIBreak.h"
#include "Host/Modeler/QORIExternalLink.h"
#include "Host/Modeler/QORIExternalLinkCompareValues.h"
#include "Host/Modeler/QORISpecVersion.h"
#include "Host/Modeler/QORISynchronize.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfImportExternalLink : public QORIActivate,
                                public QORIActivateInternal,
                                public QORIBreak,
                                public QORIExternalLink,
                                public QORIExternalLinkCompareValues,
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
  void NotifyModified();
  /// Records a failed synchronisation in the part's failure report.
  void ReportSynchroFailure(const QORThrown& thrown);
};

/// Which of the link interfaces an object offers.
int QORMfImportExternalLinkPreCond(QORBaseUnknown* object, const QORIID& iid);
