#pragma once
// The behaviour of an input feature ("MfInput"): the small feature through which an import reaches its
// source. It resolves the source behind the element it points at, keeps the source's update stamp of the
// last synchronisation, synchronises its import at build and turns synchronisation errors into update
// errors of the import or into entries of the part's synchronisation failure report.

#include <cstdint>
#include <memory>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecObjectExt.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORUuid.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"

class QORMfInputExt : public QORSpecObjectExt,
                      public QORIMfInput,
                      public QORIMfInputPriv,
                      public QORIXDLPointingObject {
  QOR_CLASS(QORMfInputExt);

 public:
  QORMfInputExt();
  ~QORMfInputExt() override;

  int Update(QORBaseUnknown_var context) override;
  int IsInactive() override;
  HRESULT Activate(int active) override;
  int Build() override;

  // QORIMfInput
  HRESULT ChangeActivity(int* mode) override;
  void ChangeSource(const QORBaseUnknown_var& source) override;
  int GetSourceUpdateStamp(const QORBaseUnknown_var& source) override;

  // QORIMfInputPriv
  HRESULT SetFollowImportActivity(int& follow) override;
  HRESULT SetUpdateStatus(int status) override;
  HRESULT GetUpdateStatus(int& status) override;

  // QORIXDLPointingObject: a link across documents that the input points at changed.
  HRESULT TargetLoaded() override;
  HRESULT LinkRerouted() override;
  HRESULT LinkRevaluated() override;

  /// The import that reads through this input; null when none.
  QORIMechanicalImportInternal_var GetImport();
  /// The part that owns the input, cached.
  QORISpecObject_var GetPart();
  /// The value of "PrdInput".
  QORISpecObject_var GetPrdInput();
  /// The source feature behind "PrdInput"; null when it cannot be reached.
  QORISpecObject_var GetSource();
  /// Tells the import, and the sketch that holds it, that the import changed.
  void NotifyImport();

  /// Set by the upgrade of an import's link: while it is 1, a build tolerates missing bridges.
  static void SetUpgradeMode(int mode);
  static int GetUpgradeMode();

 private:
  QORISpecAttrAccess_var Access();
  /// The element behind a connector: its B-rep feature, or the element itself, its master for slave geometry.
  static QORISpecObject_var SourceBehindConnector(const QORBaseUnknown_var& connected);
  void ClearImportUpdateError(const QORIMechanicalImportInternal_var& import);
  void EnsureStampAttribute();
  void StoreSourceStamp(const QORISpecObject_var& source);
  void SynchronizeImport(const QORIMechanicalImportInternal_var& import, const QORISpecObject_var& source);
  void SynchronizeColours(const QORIMechanicalImportInternal_var& import, const QORISpecObject_var& source);
  /// Turns an error of the synchronisation into the import's update error (thrown), a failure report entry
  /// or, in upgrade mode, a tolerated missing bridge.
  void HandleSynchroError(const QORThrown& thrown, const QORIMechanicalImportInternal_var& import,
                          const QORISpecObject_var& source);
  [[noreturn]] void ThrowAsUpdateError(const QORThrown& thrown, const QORIMechanicalImportInternal_var& import,
                                       int line);
  void ReportFailure(const QORThrown& thrown, const QORIMechanicalImportInternal_var& import);

  int _sourceAddedAsIn = 0;
  int _toolRefAddedAsIn = 0;
  int _contextInputAddedAsIn = 0;
  int _toolRefAddedAsExternalIn = 0;
  unsigned sourceSubscribed : 1 = 0;
  unsigned sketchFeatureAddedAsExternalIn : 1 = 0;
  unsigned sourceIsLocal : 1 = 0;
  QORISpecObject_var _part;
  int _inputUpdateCallbackSet = 0;
  int _documentEventCallbackSet = 0;
  unsigned loadModeListenerSet : 1 = 0;
  QORISpecObject_var _source;
  QORISpecObject_var _toolRef;
  QORISpecObject_var _sketchFeature;
  QORISpecObject_var _previousSource;
  std::unique_ptr<QORUuid> _sourceContainerUuid;
  unsigned char _ignoreImportActivity = 0;
  int _updateStatus = 0;

  static int _upgradeMode;
};
