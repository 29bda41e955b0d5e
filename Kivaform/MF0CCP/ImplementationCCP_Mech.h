#pragma once
// The cut, copy and paste of a part container: the modeler's rules around the feature modeler's own.
//
// An extension of the late type "QORPrtCont".

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

/// Above 0 while a container paste runs; nested pastes add up.
extern int QORZVPasteInProgress;

/// Drives the copy-paste framework for the features of a part: which formats the part offers, what a
/// selection takes along, the copies made into a clipboard and from it into a part (with their update,
/// inclusion checks, renaming and re-plug in ordered sets), and the removal of a cut. The copies of a paste
/// that fails are destroyed again through the container's paste management.
class ImplementationCCP_Mech : public ImplementationCCP_SPEC {
  QOR_CLASS(ImplementationCCP_Mech);

 public:
  QORListPtrQORFormat ListExtractFormats() const override;
  /// The base boundary, emptied of mechanical features for material formats and of features that may not be
  /// copied for the own format, with what the features' extensions take along.
  int BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                      const QORFormat* format) const override;
  /// Nothing for the format "Rep"; the base extraction otherwise, the copy's source document declared.
  QORBaseUnknown_var Extract(QORListValQORBaseUnknown_var& objects, const QORFormat* format) const override;
  QORListPtrQORFormat ListPasteFormats() const override;
  /// Pastes through `InternalPaste`, counts the paste in progress, lets the pasted features be dropped onto
  /// the target, re-plugs them in ordered sets and makes one of them current. Paths of what was pasted.
  QORListValQORBaseUnknown_var Paste(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& targets,
                                     const QORFormat* format) override;
  /// The base creation, in copy-paste context 4, inside a kernel copy-paste transaction when the copies come
  /// from a clipboard; the copies are recorded for destruction should the paste fail, and keep their colours.
  int Create(QORBaseUnknown_Associations& associations, const QORFormat* format) override;
  /// The base update of the copies between the applications' post-processes, with the inclusion rules of a
  /// paste onto a target, the re-plug of instances, the clean-up list and the renaming of pasted features.
  int Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
             const QORListValQORBaseUnknown_var& targets) override;
  /// The own format alone, when registered (the same for removals).
  QORListPtrQORFormat ListLinkFormats() const override;
  QORListPtrQORFormat ListRemoveFormats() const override;
  /// In the own format, what each object needs removed, as far as the paste management allows; 1.
  int BoundaryRemove(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                     const QORFormat* format) const override;
  /// Prepares the part for the removal (current feature, blocs, shape features, naming scopes, shown
  /// sketches), tells the removed objects and the applications, then runs the base removal.
  int Remove(QORListValQORBaseUnknown_var& objects, const QORFormat* format) override;

  /// The paste by format: the features themselves, material formats, formats of the older generation, a
  /// single constraint, or the base paste for the result formats.
  virtual QORListValQORBaseUnknown_var InternalPaste(QORListValQORBaseUnknown_var& objects,
                                                     const QORListValQORBaseUnknown_var& targets,
                                                     const QORFormat* format);

  /// Records in the table the copies of the feature's extensions; S_OK when a provider was asked.
  HRESULT AddAssociationForExtension(const QORISpecObject_var& feature, QORBaseUnknown_Associations& associations,
                                     const QORFormat* format);
  /// Collects into `added` what the extensions of the feature and of its sub-features take along.
  HRESULT AddObjectsForExtensions(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& objects,
                                  const QORFormat* format, QORListValQORBaseUnknown_var& added) const;
  /// The set's internal list: its children in order, each ordered subset, operation body and 3D element
  /// followed by what it holds. S_OK.
  static HRESULT ExpandInternals(const QORISpecObject_var& set, QORListValQORISpecObject_var& internals);
  /// The object and all its components, depth first.
  static void GetAllComponents(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& components);
  /// Whether pasted features need a re-plug: the first lies in an ordered root set that is the target's
  /// (or the target has none and it is a geometrical element), or it is a knowledge relation.
  unsigned char IsReplugNecessary(const QORListValQORBaseUnknown_var& pasted, const QORFormat* format,
                                  const QORISpecObject_var& target, QORISpecObject_var& rootSet);
  /// Plugs the pasted features into the chain of modifications of their ordered set, or refuses the paste.
  HRESULT ReplugPastedFeatures(const QORListValQORBaseUnknown_var& pasted, const QORFormat* format,
                               const QORISpecObject_var& target, const QORISpecObject_var& rootSet);
  /// Renames the pasted features through the part's renaming checks; S_OK, E_FAIL after a check failure.
  HRESULT RenamePastedFeatures(const QORBaseUnknown_Associations& associations);
  /// 1 when every feature to paste may go into the receiving set, 0 when one may not (the names of the
  /// set and of the refused source filled in), -1 when the paste target cannot be the in-work object.
  int VerifyInclusionRules(const QORBaseUnknown_Associations& associations, const QORFormat* format,
                           const QORListValQORBaseUnknown_var& targets, QORUnicodeString& fatherName,
                           QORUnicodeString& childName);

  static const char* EvtMechanicalCCPPaste();
  static const char* EvtMechanicalCCPRemove();

 private:
  /// The paths of the pasted objects, hung under the target's context.
  QORListValQORBaseUnknown_var CompletePastedPaths(const QORListValQORBaseUnknown_var& pasted,
                                                   const QORListValQORBaseUnknown_var& targets);
  /// The base paste; a failure destroys what it made and resets the paste state before the error goes on.
  QORListValQORBaseUnknown_var PasteInAccidentFrame(QORListValQORBaseUnknown_var& objects,
                                                    const QORListValQORBaseUnknown_var& targets,
                                                    const QORFormat* format);
  /// Pastes into the part's material container.
  QORListValQORBaseUnknown_var PasteIntoMaterials(QORListValQORBaseUnknown_var& objects,
                                                  const QORListValQORBaseUnknown_var& targets, const QORFormat* format);
  /// Pastes a single constraint.
  QORListValQORBaseUnknown_var PasteConstraint(QORListValQORBaseUnknown_var& objects,
                                               const QORListValQORBaseUnknown_var& targets, const QORFormat* format);
  /// What follows the paste of features themselves: form features refreshed, paste events, sketch display.
  void AfterSpecificationPaste(const QORListValQORBaseUnknown_var& pasted, const QORListValQORBaseUnknown_var& targets);
  /// The knowledge drop and the feature's own hook, for each pasted feature onto the first target.
  void DropOntoTarget(const QORListValQORBaseUnknown_var& result, const QORListValQORBaseUnknown_var& targets);
  /// Re-plugs in ordered sets after a paste in the own format or as result.
  void ReplugAfterPaste(const QORListValQORBaseUnknown_var& result, const QORListValQORBaseUnknown_var& targets,
                        const QORFormat* format);
  /// Makes one of the pasted features the part's current feature.
  void SetPastedFeatureCurrent(const QORListValQORBaseUnknown_var& result);
  /// The base creation from `clipboard`, inside a kernel copy-paste transaction when both geometric
  /// factories exist.
  int CreateFromClipboard(QORBaseUnknown_Associations& associations, const QORFormat* format,
                          const QORIContainer_var& clipboard);
  /// The base update, likewise.
  int UpdateFromClipboard(QORBaseUnknown_Associations& associations, const QORFormat* format,
                          const QORListValQORBaseUnknown_var& targets);
  /// The base update, any error passing the raise hook first.
  int GuardedBaseUpdate(QORBaseUnknown_Associations& associations, const QORFormat* format,
                        const QORListValQORBaseUnknown_var& targets);
  /// Context 2: the insertion point on the paste target, then the inclusion rules (raising their refusal).
  void CheckPasteOntoTarget(const QORBaseUnknown_Associations& associations, const QORFormat* format,
                            const QORListValQORBaseUnknown_var& targets);
  /// The insertion point from the first shown target.
  void InsertionPointFromTargets(const QORListValQORBaseUnknown_var& targets);
  /// What the copies of a paste go through after the base update.
  void AfterPastedUpdate(QORBaseUnknown_Associations& associations, const QORFormat* format, int clipboard,
                         int context);
  [[noreturn]] void RaiseExternalReferenceError(const QORISpecObject_var& instance);
  /// 0 when the replace was done, 1 when not; `owner` limits it to the pointings of its components.
  static int ReplaceByPastedFeature(const QORISpecObject_var& replaced, const QORISpecObject_var& replacing);
  static int ReplaceByPastedFeatureWithin(const QORISpecObject_var& replaced, const QORISpecObject_var& replacing,
                                          const QORISpecObject_var& owner);
  static int Replace(const QORISpecObject_var& replaced, const QORISpecObject_var& replacing,
                     const QORISpecObject_var& owner);
  /// Checks and re-plugs of one significant pasted feature.
  void ReplugImport(const QORISpecObject_var& import, const QORISpecObject_var& rootSet);
  void ReplugSpecification(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& significant);
  void CheckMainInput(const QORISpecObject_var& feature, const QORISpecObject_var& parent,
                      const QORListValQORBaseUnknown_var& significant);
  void CheckParents(const QORISpecObject_var& feature);
  /// Removes the container's features of the list after preparing the part for it.
  void PrepareRemoval(const QORListValQORBaseUnknown_var& objects, QORBaseUnknown_var& partRequest);
  void PrepareRemovedTool(const QORISpecObject_var& tool, QORBaseUnknown_var& partRequest);
  void PrepareRemovedFeature(const QORISpecObject_var& feature);
  static void ShowBuiltOnElements(const QORISpecObject_var& feature);
};
