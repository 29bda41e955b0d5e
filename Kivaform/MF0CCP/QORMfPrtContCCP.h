#pragma once
// The part container's paste management: the state that one cut, copy or paste leaves between the calls
// of the copy-paste framework, and the tool and the place in it that a pasted or new feature goes to.
//
// An extension of the late type "QORPrtCont".

#include <cstdint>
#include <memory>

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORComponentState.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPrtContCCP : public QORIPrtContCCPManagement, public QORComponentStateHandler {
  QOR_CLASS(QORMfPrtContCCP);

 public:
  QORMfPrtContCCP() = default;
  QORMfPrtContCCP(const QORMfPrtContCCP&) = delete;
  QORMfPrtContCCP& operator=(const QORMfPrtContCCP&) = delete;

  // QORMfPrtContCCPDuplicators.cpp: the duplicators kept for the document.
  /// The duplicators it keeps forget it, and its source container stops telling it that it goes.
  ~QORMfPrtContCCP() override;
  /// Keeps a reference to the object, once; a duplicator learns who keeps it. S_OK, E_FAIL for a null object.
  HRESULT AddDuplicator(QORBaseUnknown* duplicator) override;
  /// Drops the reference: S_OK when it was kept, S_FALSE when it was not (a null object among them), E_FAIL
  /// when none was ever added.
  HRESULT RemoveDuplicator(QORBaseUnknown* duplicator) override;
  /// Drops first the duplicators with a deleted object to duplicate; a new list, null when none is kept.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetDuplicators() override;

  // QORMfPrtContCCPDelete.cpp: what a cut does around the features it removes.
  void PrepareDeleteBooleanOperation(const QORISpecObject_var& operation) override;
  void PrepareDeleteShapeFeature(const QORISpecObject_var& feature) override;
  void PrepareDeleteBloc(const QORISpecObject_var& bloc) override;
  void RestoreOneCurrentFeatureAfterDelete(const QORListValQORISpecObject_var& deleted) override;
  void ChangeCurrentFeatureBeforeDelete(const QORISpecObject_var& feature) override;

  // QORMfPrtContCCPTools.cpp: the tool of the part that receives a pasted or new feature.
  /// The feature's father when it has one (a 3D axis system is placed all the same); else the tool that
  /// receives it as a solid or as a geometrical element. Null when the container has no part.
  QORISpecObject_var AddFeatureInTool(const QORISpecObject_var& feature) override;
  QORISpecObject_var AddSolidInTool(const QORISpecObject_var& solid) override;
  QORISpecObject_var AddGeometricalElementInTool(const QORISpecObject_var& element) override;

  // QORMfPrtContCCP.cpp: the cut, copy or paste state of the part container and the pasted lists.
  int IsFeatureRemovable(const QORISpecObject_var& feature, const QORListValQORISpecObject_var& removed) override;
  void CleanDataAfterPaste(const QORISpecObject_var& feature) override;
  /// Drops what a paste marked to go (a component of context 5, whose shared product inputs survive it), cleans
  /// the rest outside a clipboard, and empties both lists.
  void CleanDataAfterPaste() override;
  /// Removes each listed feature through its container's cut (through its own removal when the cut fails).
  void DestroyFeaturesAfterAccident() override;
  void SetCurrentForInsertion(const QORISpecObject_var& feature, int mode) override;
  void SetPasteTarget(const QORISpecObject_var& feature, int mode) override;
  void GetPasteTarget(QORISpecObject_var& feature, int& mode) override;
  QORIContainer_var GetSourceContainer() override;
  /// Keeps the container until its document closes: then it is forgotten, and the copies of a clipboard
  /// forget what they keep of the source they were copied from, so that nothing holds the closed document.
  void SetSourceContainer(const QORBaseUnknown_var& container) override;
  HRESULT SetFeaturesToPaste(const QORListValQORISpecObject_var* features) override;
  /// A component deleted or removed drops what one paste keeps (insertion point, paste target, current for
  /// repeat, source container, boundary, features to paste); the lists of features to clean and to destroy stay.
  HRESULT ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) override;

  // QORMfPrtContCCPRefresh.cpp: what a pasted feature needs besides its copy.
  HRESULT RefreshFormFeatureAfterPaste(const QORISpecObject_var& formFeature,
                                       const QORISpecObject_var& newSketch) override;
  HRESULT SwapSketchAfterPaste(const QORISpecObject_var& formFeature, const QORISpecObject_var& newSketch,
                               const QORISpecObject_var& oldSketch) override;
  HRESULT RestoreParametersAfterPaste(const QORISpecObject_var& feature) override;
  HRESULT RelayAddInObjectOnImportInput(const QORISpecObject_var& feature) override;

  // QORMfPrtContCCPInsertion.cpp: the insertion point of pasted features.
  void GetCurrentForInsertion(QORISpecObject_var& feature, int& mode) override;
  QORISpecObject_var GetCurrentForInsertion() override;
  HRESULT InsertAfterCurrentForInsertion(const QORISpecObject_var& feature, int unused) override;

  // Defined in this header.
  void ResetFeaturesToCleanAfterPaste() override { toClean_ = {}; }
  void AddFeatureToCleanAfterPaste(const QORISpecObject_var& feature) override { toClean_.Append(feature); }
  void ResetFeaturesToDestroyAfterAccident() override { toDestroy_ = {}; }
  void AddFeatureToDestroyAfterAccident(const QORISpecObject_var& feature) override { toDestroy_.Append(feature); }
  void ResetCurrentForInsertion() override { SetCurrentForInsertion({}, 0); }
  void ResetPasteTarget() override { SetPasteTarget({}, 0); }
  void ResetCurrentForRepeat() override { currentForRepeat_ = {}; }
  void SetCurrentForRepeat(const QORISpecObject_var& feature) override { currentForRepeat_ = feature; }
  QORISpecObject_var GetCurrentForRepeat() override { return currentForRepeat_; }
  void SetAlreadyInBoundary(const QORListValQORBaseUnknown_var& objects) override { alreadyInBoundary_ = objects; }
  void GetAlreadyInBoundary(QORListValQORBaseUnknown_var& objects) override { objects = alreadyInBoundary_; }
  QORListValQORISpecObject_var* GetFeaturesToPaste() override { return featuresToPaste_.get(); }

 private:
  // QORMfPrtContCCPTools.cpp
  QORIPrtPart_var Part();
  /// The part's current tool, else its main tool, when it is a body without shape; else a new body.
  QORISpecObject_var ToolForSolid(QORIPrtPart& part);
  /// The part's body for external references, made, recorded and named "ExternalReferences" first when
  /// it has none.
  QORISpecObject_var BodyForExternalReferences(QORIPrtPart_var& part);
  /// The current geometrical set, else the first set of the part that is no external-references body,
  /// else a new one; with `volume`, only sets that may hold volumes.
  QORISpecObject_var ToolForElement(QORIPrtPart& part, bool volume);
  /// A new geometrical set after the part's main tool.
  QORISpecObject_var NewGeometricalSet(QORIPrtPart& part);
  /// In an ordered set, moves the element to the place of the part's current feature (or of its father).
  void PlaceAtCurrentFeature(QORIPrtPart& part, const QORISpecObject_var& tool, const QORISpecObject_var& element);
  /// Makes the feature a child of the tool, from its father when it has one; both notifiers hear of it.
  static void Aggregate(const QORISpecObject_var& feature, const QORISpecObject_var& tool);

  // QORMfPrtContCCPInsertion.cpp
  /// The part's current feature, or the last geometry or set inside it when it is a public ordered set.
  void ComputeInsertionPoint();
  /// Places the feature in the tool that is the insertion point (when it is current and public), inside it
  /// (mode 2 on a set), or after it in its father, which may not be the part.
  void InsertRelativeToTool(const QORISpecObject_var& feature, const QORISpecObject_var& tool, int mode);

  // QORMfPrtContCCPDelete.cpp
  /// The feature that becomes current before `feature` is deleted; null when the current feature stays.
  static QORISpecObject_var CurrentInPlaceOf(QORIPrtPart& part, const QORISpecObject_var& feature);
  /// The feature that should become current in place of `feature`; null when none.
  QORISpecObject_var FindFeatureBefore(const QORISpecObject_var& feature);
  /// Before a shape feature outside a body: its previous shape feature, or the feature just before it
  /// when that one is none of the shape feature's own.
  static QORISpecObject_var ShapeFeatureBefore(const QORISpecObject_var& feature);
  /// Before a feature that is no tool: its previous feature or father; for a knowledge relation, what comes
  /// before it in its tool.
  static QORISpecObject_var ElementBefore(const QORISpecObject_var& feature);
  /// Before a tool: the feature before it in its father; under the part, the nearest tool before it that is
  /// no operated body.
  static QORISpecObject_var ToolBefore(QORIPrtPart& part, const QORISpecObject_var& tool);

  // QORMfPrtContCCP.cpp
  /// The copy-paste context of the container; 0 when it keeps none.
  int CopyPasteContext();
  /// Removes a pasted component marked to go when the paste ends.
  static void RemoveMarkedComponent(const QORISpecObject_var& component);
  /// Removes a feature that a failed paste made.
  static void DestroyAfterAccident(const QORISpecObject_var& feature);
  /// The source container no longer tells this one that it goes.
  void StopWatchingSource();
  /// The source container goes with its document.
  void SourceRemoved();

  QORListValQORISpecObject_var toClean_;
  QORListValQORISpecObject_var toDestroy_;
  QORISpecObject_var insertionPoint_;
  int insertionMode_ = 0;
  QORISpecObject_var pasteTarget_;
  int pasteTargetMode_ = 0;
  QORISpecObject_var currentForRepeat_;
  QORBaseUnknown_var sourceContainer_;
  /// The subscription to the source container's removal; 0 when none.
  std::int64_t sourceWatch_ = 0;
  QORListValQORBaseUnknown_var alreadyInBoundary_;
  std::unique_ptr<QORListValQORISpecObject_var> featuresToPaste_;
  /// Made by the first `AddDuplicator`: before it, removing a duplicator fails instead of missing it.
  std::unique_ptr<QORListValQORBaseUnknown_var> duplicators_;
};
