#pragma once
// The copy, cut and paste shared by the bodies and geometrical sets of a part.
//
// Registered by its derived classes on the late types of bodies and of geometrical sets.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/ObjectCCP_SPEC.h"
#include "Host/Runtime/QORComponentState.h"
#include "Host/Visualization/QORPathElement.h"

/// Copies a body or a geometrical set as specification with what it holds, as a result with or without link,
/// or as the product of its part. Between the clipboard step and the part step it keeps the path of the
/// source as the editor selected it and the three reference planes of the source part.
class QORMfBodyCCP : public ObjectCCP_SPEC, public QORComponentStateHandler {
 public:
  QORMfBodyCCP() = default;
  QORMfBodyCCP(const QORMfBodyCCP& other);
  QORMfBodyCCP& operator=(const QORMfBodyCCP& other);
  ~QORMfBodyCCP() override = default;

  /// The body and what goes with it, by format; a refusal empties the list (or takes the body out) and
  /// answers 0.
  int BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                      const QORFormat* format) const override;
  /// The part's main body is never removed; a body consumed by a boolean operation takes the operation along.
  int BoundaryRemove(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                     const QORFormat* format) const override;
  /// The generic copy as specification, marked for the paste, with the base's answer; as a result, an
  /// instance cut from its source in the clipboard and an import of the selection in a part, counted 1
  /// whether made or not.
  int Create(QORBaseUnknown_Associations& associations, const QORFormat* format) override;
  /// Completes a copy: in the clipboard the source's path and planes are kept; in a part the references to
  /// the source part's planes follow the target's, and the copy is placed, shown, named and cleaned after the
  /// paste. The base's answer as specification, 0 as a result.
  int Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
             const QORListValQORBaseUnknown_var& targets) override;
  /// Connects the body's model events to each of its features.
  void RestoreConnectTo();

  /// A deleted or removed component forgets the kept path and planes.
  HRESULT ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) override;
  /// Forgets the kept path and planes, once the document they lie in is closed.
  void ForgetSource();

  /// The kept selection path of the source, or null.
  QORPathElement_var GetReferencePath() const { return referencePath_; }
  /// Keeps a copy of the path that ends at the source object (empty when the path does not hold it); a null
  /// path forgets the kept one. S_OK.
  HRESULT SetReferencePath(QORPathElement* path, const QORISpecObject_var& source);
  /// The path of the source as the paste editor selected it; null without an editor.
  QORPathElement_var GetSelectionPath(const QORISpecObject_var& source) const;
  QORPathElement_var GetTargetPath(const QORIContainer_var& container) const;

 protected:
  QORPathElement_var referencePath_;
  QORISpecObject_var firstPlane_;
  QORISpecObject_var secondPlane_;
  QORISpecObject_var thirdPlane_;

 private:
  // Boundary.
  /// A copy in the flat view or in all views is allowed only for a body of a sheet-metal part that offers it.
  bool IsViewFormatAllowed(const QORISpecObject_var& body, const QORISpecObject_var& part,
                           const QORFormat* format) const;
  int ExtractAsProduct(QORListValQORBaseUnknown_var& objects, const QORISpecObject_var& part) const;
  int ExtractAsSpecification(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                             const QORFormat* format, const QORISpecObject_var& body) const;
  /// 0 when an import of the body blocks its copy as specification.
  bool AreImportsCopyable(const QORISpecObject_var& body) const;
  /// What a boolean operation of the body takes along; 0 refuses the copy and has emptied the list.
  int ExtractBooleanOperand(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                            const QORFormat* format, const QORISpecObject_var& body,
                            const QORISpecObject_var& operation) const;
  int ExtractAsResult(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                      const QORFormat* format, const QORISpecObject_var& body, bool clipboard) const;

  // Creation.
  void MarkDatumChildren(QORBaseUnknown_Associations& associations, const QORISpecObject_var& body) const;
  /// The instance of a result copy in the clipboard, cut from what it was made from.
  QORISpecObject_var InstantiateInClipboard(const QORISpecObject_var& body, const QORIContainer_var& target) const;
  /// The import that a result copy makes in the target part; null when none could be made.
  QORISpecObject_var CreateInPart(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                  const QORISpecObject_var& body, const QORIContainer_var& source,
                                  const QORIContainer_var& target, int& count);
  /// The path of the selection in the source and the container it lies in, from the kept path or the
  /// clipboard body's reference.
  QORPathElement_var SelectionPathOf(const QORISpecObject_var& body, const QORIContainer_var& source,
                                     QORIContainer_var& referenceContainer) const;
  /// Refuses a linked import that the part's import manager or the published-only setting refuses; true when
  /// the selection is importable.
  bool CheckLinkedImport(const QORPathElement* selection, const QORPathElement* target,
                         const QORIContainer_var& targetContainer, const QORIContainer_var& referenceContainer) const;
  QORISpecObject_var CreateLinkedImport(const QORFormat* format, const QORPathElement* selection,
                                        const QORPathElement* target, const QORIContainer_var& targetContainer,
                                        bool importable) const;
  QORISpecObject_var CreateUnlinkedBodyImport(const QORFormat* format, const QORPathElement* selection,
                                              const QORPathElement* target,
                                              const QORIContainer_var& targetContainer) const;
  QORISpecObject_var CreateSetCopy(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                   const QORPathElement* selection, const QORPathElement* target,
                                   const QORIContainer_var& targetContainer, int& count) const;

  // Update.
  int UpdateInClipboard(QORBaseUnknown_Associations& associations, const QORFormat* format,
                        const QORListValQORBaseUnknown_var& targets, const QORISpecObject_var& body,
                        const QORISpecObject_var& source);
  int UpdateInPart(QORBaseUnknown_Associations& associations, const QORFormat* format,
                   const QORListValQORBaseUnknown_var& targets, const QORISpecObject_var& body,
                   const QORISpecObject_var& source);
  /// The three reference planes of the part; raises when it has not three.
  void KeepReferencePlanesOf(const QORISpecObject_var& part);
  /// References to the planes of the part pasted from follow the target part's planes.
  void CarryReferencePlanes(QORBaseUnknown_Associations& associations, const QORISpecObject_var& source,
                            const QORISpecObject_var& body);
  /// Places the copy when it has no father that counts; raises the placement's refusal.
  void PlaceInPart(QORBaseUnknown_Associations& associations, const QORFormat* format,
                   const QORListValQORBaseUnknown_var& targets, const QORISpecObject_var& body);
  void FinishChildren(const QORFormat* format, const QORISpecObject_var& body) const;
  void RenameCopy(const QORFormat* format, const QORISpecObject_var& source, const QORISpecObject_var& body) const;

  // Placement.
  /// Places a pasted body or set by its kind, the designated target, the paste target and the insertion
  /// point. S_OK once placed; E_FAIL when refused (the message says why) or impossible.
  HRESULT AggregateBody(QORISpecObject_var pasted, const QORIContainer_var& container, const QORFormat* format,
                        QORUnicodeString& message, QORBaseUnknown_Associations& associations,
                        QORPathElement* targetPath);
  /// The placement of one kind of pasted object; each variant below gives its own.
  struct Placement;
  HRESULT AggregateBodyAs(const Placement& kind, QORISpecObject_var pasted, const QORIContainer_var& container,
                          const QORFormat* format, QORUnicodeString& message, QORBaseUnknown_Associations& associations,
                          QORPathElement* targetPath);
  HRESULT AggregateBodyGS(QORISpecObject_var pasted, const QORIContainer_var& container, const QORFormat* format,
                          QORUnicodeString& message, QORBaseUnknown_Associations& associations,
                          QORPathElement* targetPath);
  HRESULT AggregateBodyOGS(QORISpecObject_var pasted, const QORIContainer_var& container, const QORFormat* format,
                           QORUnicodeString& message, QORBaseUnknown_Associations& associations,
                           QORPathElement* targetPath);
  HRESULT AggregateBodyNonHybrid(QORISpecObject_var pasted, const QORIContainer_var& container, const QORFormat* format,
                                 QORUnicodeString& message, QORBaseUnknown_Associations& associations,
                                 QORPathElement* targetPath);
  HRESULT AggregateBodyHybrid(QORISpecObject_var pasted, const QORIContainer_var& container, const QORFormat* format,
                              QORUnicodeString& message, QORBaseUnknown_Associations& associations,
                              QORPathElement* targetPath);
  /// Places one feature after the paste management's insertion point, or at the end of the current set.
  HRESULT InsertAfterCurrent(const QORISpecObject_var& feature, const QORIContainer_var& container,
                             const QORISpecObject_var& part);
};
