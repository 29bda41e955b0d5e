#pragma once
// The copy, cut and paste of the 3D geometrical elements of a part: points, lines, planes, surfaces, solids.
//
// An extension of the late type "GeometricalElement3D".

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/ObjectCCP_SPEC.h"
#include "Host/Modeler/CopyPaste/QORIMechanicalCCP.h"
#include "Host/Visualization/QORPathElement.h"

class QORIMfInternalImportFactory;
namespace QORMf3DGeometricalElementCCPNames {
class PendingError;
}

/// Copies a 3D geometrical element as specification, as a result with or without link, or as the product of
/// its part. Between the clipboard step and the part step the paste object of the clipboard copy keeps the
/// selection path of the source and the three reference planes of the source part; spare links on the
/// clipboard copy let a datum rebuild its result in the target part. Copies are marked with paste properties
/// that the part step's update reads to choose the copy's father, then removes.
class QORMf3DGeometricalElementCCP : public ObjectCCP_SPEC, public QORIMechanicalCCP {
  QOR_CLASS(QORMf3DGeometricalElementCCP);

 public:
  QORMf3DGeometricalElementCCP() = default;

  // QORMf3DGeometricalElementCCP.cpp: the copy and paste of 3D geometrical elements.
  QORMf3DGeometricalElementCCP(const QORMf3DGeometricalElementCCP& other);
  QORMf3DGeometricalElementCCP& operator=(const QORMf3DGeometricalElementCCP& other);
  ~QORMf3DGeometricalElementCCP() override = default;
  static QORHandle<QORMf3DGeometricalElementCCP> CreateItself();
  QORListValQORISpecObject_var GiveMeYourFavoriteSpecifications() override;
  /// 1 when the place of the path may receive the element; masks, working supports and grids never do.
  int IsElementValidForPaste(const QORPathElement_var& path) override;
  QORMathPoint GetAnchorPoint() override;
  QORMathDirection GetReferenceNormal() override;
  int CanBeDeleted(const QORListValQORISpecObject_var& deleted) override;
  int CanBeCopied() override;
  int CanBePatterned() override;
  /// The spare links that keep a copy tied to the result of its source.
  void CleanSpareData(const QORISpecObject_var& feature);
  void GetSpareFeatureReference(const QORISpecObject_var& feature, QORISpecObject_var& reference);
  void GetSpareResult(const QORISpecObject_var& feature, QORILinkableObject_var& result);
  void KeepLinkWithSpareResultOf(const QORISpecObject_var& reference, const QORISpecObject_var& instance);
  /// Keeps a duplicate of the path cut at the feature; nothing changes without a path. S_OK.
  HRESULT SetReferencePath(QORPathElement* path, const QORISpecObject_var& feature);
  /// Forgets the kept path and planes, once the document they lie in is closed.
  void ForgetSource();
  /// The path of the feature that the paste editor gives; null without one.
  QORPathElement_var GetSelectionPath(const QORISpecObject_var& feature) const;
  QORPathElement_var GetTargetPath(const QORIContainer_var& container) const;
  HRESULT InsertAfterCurrent(const QORISpecObject_var& feature, const QORIContainer_var& container,
                             const QORISpecObject_var& target, unsigned char allowClimb) const;
  int IsShapeBodyAllowedForPaste(const QORISpecObject_var& feature, const QORISpecObject_var& set,
                                 const QORIContainer_var& container, const QORFormat* format) const;

  // QORMf3DGeometricalElementCCPBoundary.cpp: what the copy and the cut of a 3D geometrical element take along.
  /// Which objects go into the copy, by format; a refusal removes the feature from the list.
  int BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                      const QORFormat* format) const override;
  /// What a cut takes along: masters of slaves, the tool of an import, constraints on the geometry; never a
  /// reference plane.
  int BoundaryRemove(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                     const QORFormat* format) const override;

  // QORMf3DGeometricalElementCCPCreate.cpp: the copy of a 3D geometrical element.
  /// The copy: the generic copy as specification, an import feature as result; 0 when nothing was made.
  int Create(QORBaseUnknown_Associations& associations, const QORFormat* format) override;

  // QORMf3DGeometricalElementCCPUpdate.cpp: the update of a pasted 3D geometrical element.
  /// Completes a copy: re-plugged inputs, the datum's own result, the source's path and planes kept in the
  /// clipboard, the father and name in a part, the paste marks removed.
  int Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
             const QORListValQORBaseUnknown_var& targets) override;

  // Defined in this header.
  /// The selection path of the source kept between the clipboard step and the part step; no new reference.
  QORPathElement* GetReferencePath() const { return referencePath_.Get(); }

 protected:
  // QORMf3DGeometricalElementCCP.cpp
  /// 1 when the feature stands for a datum: marked so in a clipboard, or a datum by its 3D behaviour.
  int IsADatum(const QORISpecObject_var& feature) const;

  /// The source part's three reference planes, in its order, kept by the update of a paste.
  QORISpecObject_var firstPlane_;
  QORISpecObject_var secondPlane_;
  QORISpecObject_var thirdPlane_;

 private:
  // QORMf3DGeometricalElementCCPFather.cpp: the father of a pasted 3D geometrical element.
  /// Places a copy pasted onto the path (none: the general rules); raises when the place refuses it.
  void DefineFather(const QORISpecObject_var& copy, const QORPathElement_var& path, const QORFormat* format,
                    const QORIContainer_var& container);
  /// Places a pad-like copy through the modeler's destination services; 0.
  int UpdateZvrPad(QORBaseUnknown_Associations& associations, const QORFormat* format,
                   const QORListValQORBaseUnknown_var& targets);

  // QORMf3DGeometricalElementCCP.cpp
  /// 1 for a shape element with in and out plugs that is no procedural view.
  unsigned char IsAZvrPad(const QORBaseUnknown_var& object) const;

  // Boundary and creation.
  // QORMf3DGeometricalElementCCPBoundary.cpp
  int ExtractAsSpecification(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                             const QORFormat* format, const QORISpecObject_var& feature) const;
  int ExtractAsProduct(QORListValQORBaseUnknown_var& objects, const QORISpecObject_var& feature) const;
  int RemoveImport(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                   const QORFormat* format, const QORISpecObject_var& feature, const QORISpecObject_var& part) const;

  // QORMf3DGeometricalElementCCPCreate.cpp
  int CreateAsResult(QORBaseUnknown_Associations& associations, const QORFormat* format,
                     const QORISpecObject_var& feature, const QORIContainer_var& target, int clipboard,
                     QORISpecObject_var& copy);
  /// A linked result needs an import with its relay, or a reference path that holds a geometrical element.
  void CheckLinkedSource(const QORISpecObject_var& feature) const;
  void CopyResultAttributes(const QORHandle<QORIMfInternalImportFactory>& factory,
                            const QORISpecObject_var& copy) const;
  /// The on-the-fly features of the selected element that the selection holds are copied too.
  void CreateOnTheFlyFeatures(QORBaseUnknown_Associations& associations, const QORFormat* format,
                              const QORISpecObject_var& feature, const QORPathElement* sourcePath);
  void FinishCreation(const QORISpecObject_var& feature, const QORISpecObject_var& copy, int clipboard);
  /// Marks on the copy where the source lay: in a body, a geometrical set, an ordered set; whether a volume.
  void MarkAggregation(const QORISpecObject_var& feature, const QORISpecObject_var& copy);

  // QORMf3DGeometricalElementCCPUpdate.cpp: update.
  void KeepReferencePlanesOfSource(QORBaseUnknown_Associations& associations, const QORIContainer_var& source,
                                   const QORISpecObject_var& targetPart);
  void KeepReferencePlanesOfClipboardSource(const QORIContainer_var& source);
  /// The specification copy of a source that is no slave geometry: the generic update, or the datum's own
  /// result rebuilt.
  int UpdateSpecificationInPart(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                const QORListValQORBaseUnknown_var& targets, const QORISpecObject_var& source,
                                const QORISpecObject_var& copy,
                                QORMf3DGeometricalElementCCPNames::PendingError& errors);
  /// A result copy: in the clipboard its source's path is kept; in a part its reference's document is saved
  /// with it.
  void KeepResultSource(const QORFormat* format, const QORISpecObject_var& source, const QORISpecObject_var& copy,
                        int clipboard);
  /// 1 when the copy was given its place and cleaned, 0 when a target that is no path stopped the update.
  int PlaceAndClean(QORBaseUnknown_Associations& associations, const QORFormat* format,
                    const QORListValQORBaseUnknown_var& targets, const QORISpecObject_var& copy,
                    QORMf3DGeometricalElementCCPNames::PendingError& errors);
  void NameCopy(const QORFormat* format, const QORISpecObject_var& source, const QORISpecObject_var& copy,
                int clipboard);

  // QORMf3DGeometricalElementCCPDatum.cpp: the result of a pasted datum or free-form element.
  /// Rebuilds the result of a datum or free-form element from the spare links of its source.
  void RebuildDatumResult(const QORISpecObject_var& source, const QORISpecObject_var& copy);

  // QORMf3DGeometricalElementCCPFather.cpp: father.
  /// Beside the selected element, in its set; raises when that set refuses the copy.
  void PlaceBesideElement(const QORISpecObject_var& copy, const QORISpecObject_var& element, const QORFormat* format,
                          const QORIContainer_var& container, bool toolMarked, bool volume);
  /// Into the selected set; raises when it refuses the copy.
  void PlaceIntoSet(const QORISpecObject_var& copy, const QORISpecObject_var& set, const QORFormat* format,
                    const QORIContainer_var& container, bool toolMarked, bool volume);
  /// After the outermost of the private sets around the selected one.
  void InsertAfterOutermostPrivateSet(const QORISpecObject_var& copy, const QORISpecObject_var& set,
                                      const QORIContainer_var& container);

  QORPathElement_var referencePath_;
};
