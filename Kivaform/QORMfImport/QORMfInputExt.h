#pragma once
// The behaviour of an input feature ("MfInput"): the small feature through which an import reaches its
// source. It resolves the source behind the element it points at, keeps the source's update stamp of the
// last synchronisation, synchronises its import at build and turns synchronisation errors into update
// errors of the import or into entries of the part's synchronisation failure report. It declares what the
// input depends on (its source, the reference of the tool its import was exported by, a product-context
// input) as inputs of the feature, within its document or across documents, follows the source's events, and
// waits for the source's document when the source cannot be reached.

#include <cstdint>
#include <memory>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecObjectExt.h"
#include "Host/Product/QORICst.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORUuid.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"

class QORMfInputExt : public QORSpecObjectExt,
                      public QORIBuild,
                      public QORIMfInput,
                      public QORIMfInputPriv,
                      public QORIXDLPointingObject,
                      public QORICstChanged {
  QOR_CLASS(QORMfInputExt);

 public:
  QORMfInputExt();
  ~QORMfInputExt() override;

  int Update(QORBaseUnknown_var context) override;
  /// Registers what the input depends on, then answers the base's verdict.
  int IsUpToDate(QORBaseUnknown_var context) override;
  /// 1 when the update is not to build the input: deactivated or frozen, or following an external source
  /// that only its synchronisation brings in (see the part-infrastructure setting "ImportUpdateStatus").
  int IsInactive() override;
  HRESULT Activate(int active) override;
  HRESULT Build() override;
  /// Withdraws every registration; with `mode` 1 the product contexts, the part's lists and the links are
  /// left as they are.
  void remove(int mode) override;

  // QORICstChanged: the source changed.
  HRESULT ConstraintChanged(QORBaseUnknown* what) override;
  void SourceChanged();
  /// The source is no longer reached: its registration ends, and the next evaluation compares the containers.
  void SourceDisconnected();
  /// Called on the input's update event and on the source's events.
  void OnUpdateEvent();
  /// Called on the document events of the session.
  void OnDocumentEvent();

  // QORIMfInput
  HRESULT ChangeActivity(int* mode) override;
  void ChangeSource(const QORBaseUnknown_var& source) override;
  int GetSourceUpdateStamp(const QORBaseUnknown_var& source) override;
  /// The update stamp an input keeps of `source`: that of the master of slave geometry and, for a sketch
  /// element, its own plus that of the feature its sketch reports. 0 without a source. Every writer and reader
  /// of the kept stamp asks this one rule.
  static int StampOfSource(const QORBaseUnknown_var& source);
  /// The feature that the sketch of a sketch-element source reports; null for any other source, or when the
  /// element has no sketch or its sketch reports none.
  static QORISpecObject_var SketchFeatureOfSource(const QORBaseUnknown_var& source);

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

  // The registration of dependencies.
  void SubscribeToOwnUpdate();
  static QORISpecObject_var ToolOf(const QORIMechanicalImportInternal_var& import);
  void FollowSourceContainer(const QORISpecObject_var& source);
  void MarkReplaced();
  void RegisterExternalSource(const QORISpecObject_var& source, const QORISpecObject_var& tool, bool contextInput,
                              bool crossDocument);
  void WithdrawLocalRegistrations(const QORISpecObject_var& source, const QORISpecObject_var& tool);
  void RegisterExternalToolReference(const QORISpecObject_var& tool);
  void SubscribeExternalSource(const QORISpecObject_var& source, bool contextInput, bool crossDocument);
  /// Declares the feature that a sketch-element source's sketch reports as an external input, once.
  void RegisterSketchFeature(const QORISpecObject_var& source);
  /// Withdraws the declaration of the feature that the source's sketch reported.
  void WithdrawSketchFeature();
  void RegisterLocalSource(const QORISpecObject_var& source, const QORISpecObject_var& tool, int verdict);
  void CheckLocalStamp(const QORISpecObject_var& source, int verdict);
  void RegisterContextInput(const QORISpecObject_var& contextInput);
  void WaitForSourceDocument(const QORIMechanicalImportInternal_var& import);
  /// The loaded document that the import's link designates; null when none is loaded.
  QORDocument_var LinkedDocument(const QORIMechanicalImportInternal_var& import);
  /// Stops listening to the load mode of the linked document.
  void StopListeningToLoadMode();
  void SubscribeToDocumentEvents();
  void SubscribeToSource(const QORISpecObject_var& source);
  static void UnsubscribeFrom(const QORISpecObject_var& object, QORBaseUnknown* subscriber);
  void WithdrawSource();
  /// Ends the registration of the source of another document: its external input and its callbacks.
  void EndSourceRegistration();
  /// Tells the undo of the step that the input's container changed; nothing is logged outside undo steps.
  void LogModificationForUndo();
  void WithdrawToolReference(const QORIMechanicalImportInternal_var& import);
  void ClearPrdInputMode();
  /// Points "PrdInput" at a new source: through a link of the input's document when the source lies in
  /// another document (the input's own link pointed at the new source, or a new one made as an import's are),
  /// at the source itself otherwise. A link of the input's that it no longer reads through is removed.
  void PointAt(const QORBaseUnknown_var& newSource, const QORISpecObject_var& former);
  /// Sets "PrdInput", withdrawing the former element's registration as an input.
  void SetPrdInput(const QORISpecObject_var& former, const QORBaseUnknown_var& pointed);
  /// Points a product-context input at a new source: through the connector its connector's product has
  /// for it.
  void RepointContextInput(const QORIPrdContextInput_var& contextInput, const QORBaseUnknown_var& newSource);
  int ImportActivity(const QORIMechanicalImportInternal_var& import);
  /// Whether "PrdInput" holds a product-context input.
  static bool IsContextInput(const QORISpecObject_var& element);
  /// Whether "PrdInput" holds a link across documents.
  static bool IsCrossDocumentInput(const QORISpecObject_var& element);
  void RemoveCrossDocumentLink(const QORISpecObject_var& link);
  /// Takes a product-context input out of the contexts of the part's product, each context left empty with
  /// it, and the input out of the part's list of inputs.
  void LeaveProductContexts(const QORISpecObject_var& contextInput);
  void LeavePartInputs(const QORISpecObject_var& part);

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
