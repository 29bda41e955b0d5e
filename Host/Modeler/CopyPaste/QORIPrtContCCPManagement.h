#pragma once
// The part container's management of pasted and placed features: the state that one cut, copy or paste
// keeps across the calls of the copy-paste framework, and the tools of the part that receive features.

#include <memory>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"

class QORIPrtContCCPManagement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtContCCPManagement);

 public:
  /// @name Preparation of a deletion
  ///@{
  virtual void PrepareDeleteBooleanOperation(const QORISpecObject_var& operation) = 0;
  virtual void PrepareDeleteShapeFeature(const QORISpecObject_var& feature) = 0;
  virtual void PrepareDeleteBloc(const QORISpecObject_var& bloc) = 0;
  ///@}
  /// Places the feature in a tool of the part and returns that tool; null when the container has no part.
  virtual QORISpecObject_var AddFeatureInTool(const QORISpecObject_var& feature) = 0;
  /// Places a solid in a body that holds no shape yet (made when there is none) as its result.
  virtual QORISpecObject_var AddSolidInTool(const QORISpecObject_var& solid) = 0;
  /// Places a geometrical element in a geometrical set of the part (made when there is none).
  virtual QORISpecObject_var AddGeometricalElementInTool(const QORISpecObject_var& element) = 0;
  /// 1 when the feature may be removed with the features of the list.
  virtual int IsFeatureRemovable(const QORISpecObject_var& feature, const QORListValQORISpecObject_var& removed) = 0;
  /// Chooses the part's current feature for after the deletion of the features of the list.
  virtual void RestoreOneCurrentFeatureAfterDelete(const QORListValQORISpecObject_var& deleted) = 0;
  virtual void ChangeCurrentFeatureBeforeDelete(const QORISpecObject_var& feature) = 0;
  /// @name Refresh of pasted features
  ///@{
  virtual HRESULT RefreshFormFeatureAfterPaste(const QORISpecObject_var& formFeature,
                                               const QORISpecObject_var& newSketch) = 0;
  virtual HRESULT SwapSketchAfterPaste(const QORISpecObject_var& formFeature, const QORISpecObject_var& newSketch,
                                       const QORISpecObject_var& oldSketch) = 0;
  virtual HRESULT RestoreParametersAfterPaste(const QORISpecObject_var& feature) = 0;
  virtual HRESULT RelayAddInObjectOnImportInput(const QORISpecObject_var& feature) = 0;
  ///@}
  /// @name Features to clean when a paste ends
  ///@{
  virtual void ResetFeaturesToCleanAfterPaste() = 0;
  /// Appends the feature, untested: duplicates go when the list is processed.
  virtual void AddFeatureToCleanAfterPaste(const QORISpecObject_var& feature) = 0;
  /// Cleans the pasted feature's external links, unless the container's copy-paste context is 2.
  virtual void CleanDataAfterPaste(const QORISpecObject_var& feature) = 0;
  /// Processes the list at the end of a paste, then empties it and the list of features to destroy.
  virtual void CleanDataAfterPaste() = 0;
  ///@}
  /// @name Features to destroy when a paste fails
  ///@{
  virtual void ResetFeaturesToDestroyAfterAccident() = 0;
  /// Appends the feature, untested: duplicates go when the list is processed.
  virtual void AddFeatureToDestroyAfterAccident(const QORISpecObject_var& feature) = 0;
  /// Removes every feature of the list from its container, then empties the list.
  virtual void DestroyFeaturesAfterAccident() = 0;
  ///@}
  /// @name Insertion point: the feature after (mode 0) or inside (mode 2) which the next pasted feature goes
  ///@{
  virtual void ResetCurrentForInsertion() = 0;
  virtual void SetCurrentForInsertion(const QORISpecObject_var& feature, int mode) = 0;
  virtual void GetCurrentForInsertion(QORISpecObject_var& feature, int& mode) = 0;
  virtual QORISpecObject_var GetCurrentForInsertion() = 0;
  ///@}
  /// @name Paste target and its position
  ///@{
  virtual void ResetPasteTarget() = 0;
  virtual void SetPasteTarget(const QORISpecObject_var& feature, int mode) = 0;
  virtual void GetPasteTarget(QORISpecObject_var& feature, int& mode) = 0;
  ///@}
  virtual void ResetCurrentForRepeat() = 0;
  virtual void SetCurrentForRepeat(const QORISpecObject_var& feature) = 0;
  virtual QORISpecObject_var GetCurrentForRepeat() = 0;
  /// The container that the paste copies from.
  virtual void SetSourceContainer(const QORBaseUnknown_var& container) = 0;
  virtual QORIContainer_var GetSourceContainer() = 0;
  /// The objects that the copy boundary holds already.
  virtual void SetAlreadyInBoundary(const QORListValQORBaseUnknown_var& objects) = 0;
  virtual void GetAlreadyInBoundary(QORListValQORBaseUnknown_var& objects) = 0;
  /// Places the feature at the insertion point; `unused` plays no part.
  virtual HRESULT InsertAfterCurrentForInsertion(const QORISpecObject_var& feature, int unused) = 0;
  /// The features to paste, kept by the management (the caller must not delete them); null when none.
  virtual QORListValQORISpecObject_var* GetFeaturesToPaste() = 0;
  /// Keeps a copy of the list; a null list changes nothing. S_OK.
  virtual HRESULT SetFeaturesToPaste(const QORListValQORISpecObject_var* features) = 0;
  /// @name Duplicators of the document
  ///@{
  virtual HRESULT AddDuplicator(QORBaseUnknown* duplicator) = 0;
  virtual HRESULT RemoveDuplicator(QORBaseUnknown* duplicator) = 0;
  virtual std::unique_ptr<QORListValQORBaseUnknown_var> GetDuplicators() = 0;
  ///@}
};
using QORIPrtContCCPManagement_var = QORHandle<QORIPrtContCCPManagement>;
