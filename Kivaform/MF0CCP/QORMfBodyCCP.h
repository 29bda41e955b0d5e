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
  /// The generic copy as specification, marked for the paste; the base's answer. Nothing is made as a
  /// result: 0.
  int Create(QORBaseUnknown_Associations& associations, const QORFormat* format) override;

  /// A deleted or removed component forgets the kept path and planes.
  HRESULT ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) override;

  /// The kept selection path of the source, or null.
  QORPathElement_var GetReferencePath() const { return referencePath_; }
  /// Keeps the path, set to its leaf, without the fathers above the leaf up to the source object. S_OK.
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
};
