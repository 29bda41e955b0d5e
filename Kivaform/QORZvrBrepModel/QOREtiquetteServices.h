#pragma once
// Extended labels of features: the mechanical extended label that writes a B-rep access down as text and
// its decoder, the modeler codes of face keywords and the keywords of naming nodes.

#include <cstdint>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QOREtiquetteServices {
 public:
  QOREtiquetteServices() = delete;

  // QOREtiquetteServicesDecode.cpp: the reading of mechanical extended labels.
  /// Splits a mechanical extended label into its fields: the generic-naming label after the type letter,
  /// the type letter (B, A, X or T), the featurize mode bits, the view, the access version and the level.
  /// Answers 0 when the label decodes, 1 otherwise; it never throws.
  static int DecodeMechanicalExtendedLabel(const QORUnicodeString& label, QORUnicodeString& rest,
                                           QORUnicodeString& type, std::uint32_t& mode, int& view, double& version,
                                           int& level);
  /// The view that the next dynamic label decoded without a view receives, once; only 1 and 2 are taken.
  static void ForceNumView(int view);

  // QOREtiquetteServicesKeys.cpp: the key syntax of faces.
  /// The modeler code text of a face keyword for the kind of `feature`.
  static QORString SyntaxeFsurKey(const QORISpecObject_var& feature, const QORUnicodeString& keyword);
  /// The keyword of a modeler code text for the kind of `feature`.
  static QORUnicodeString SyntaxeFsurKey(const QORISpecObject_var& feature, const QORString& code);
  /// The modeler code of a face keyword for the kind of `feature`.
  static int SyntaxeFsur(const QORISpecObject_var& feature, const QORUnicodeString& keyword);
  /// The keyword of a modeler code for the kind of `feature`.
  static QORUnicodeString SyntaxeFsur(const QORISpecObject_var& feature, int code);
  /// The keyword of the node for the kind of `feature`; raises for a null feature or node.
  static QORUnicodeString GetKey(const QORISpecObject_var& feature, const QORBrpObject* node);

  // QOREtiquetteServicesBuild.cpp: the building of extended labels.
  /// @name Building of labels: each composes its text through the host's label builders and hands the
  /// mode on to them unchanged. A builder that gives no text leaves the label as it was.
  ///@{
  /// The face of a datum feature; empty for a null feature.
  static void BuildDatumEtiquette(const QORISpecObject_var& feature, QORUnicodeString& label, int mode);
  /// A numbered sub-element of a datum feature.
  static void BuildDatumSubEltEtiquette(const QORISpecObject_var& feature, int subElement, QORUnicodeString& label,
                                        int mode);
  /// The face of a prism named by a keyword and a generating name; untouched when the feature is null.
  static void BuildPrismEtiquette(const QORISpecObject_var& feature, const QORUnicodeString& keyword,
                                  const QORUnicodeString& name, QORUnicodeString& label, int mode);
  /// The face label of a prism feature for a modeler code and a generating name; untouched when the
  /// feature is null.
  static void BuildPrismEtiquette(const QORISpecObject_var& feature, int code, const QORUnicodeString& name,
                                  QORUnicodeString& label, int mode);
  /// The face of a sweep named by its profile and guide names.
  static void BuildSweepEtiquette(const QORISpecObject_var& feature, int code, const QORUnicodeString& profileName,
                                  const QORUnicodeString& guideName, QORUnicodeString& label, int mode);
  /// A shell face on the label of the face it thickens.
  static void BuildShellEtiquette(const QORISpecObject_var& feature, int code, const QORUnicodeString& name,
                                  QORUnicodeString& label, int mode);
  /// A fillet face between three faces, or two; the code is not part of the label.
  static void BuildFilletEtiquette(const QORISpecObject_var& feature, int code, const QORUnicodeString& name1,
                                   const QORUnicodeString& name2, const QORUnicodeString& name3,
                                   QORUnicodeString& label, int mode);
  static void BuildFilletEtiquette(const QORISpecObject_var& feature, int code, const QORUnicodeString& name1,
                                   const QORUnicodeString& name2, QORUnicodeString& label, int mode);
  static void BuildChamferEtiquette(const QORISpecObject_var& feature, int code, const QORUnicodeString& name1,
                                    const QORUnicodeString& name2, QORUnicodeString& label, int mode);
  /// The piece of a split face.
  static void BuildSplitEtiquette(const QORISpecObject_var& feature, const QORUnicodeString& name,
                                  QORUnicodeString& label, int mode);
  /// The copy of a face by a transformation; the code is not part of the label.
  static void BuildTransforDuplicateEtiquette(const QORISpecObject_var& feature, int code, const QORUnicodeString& name,
                                              QORUnicodeString& label, int mode);
  /// A drafted face keeps the label of the face it drafts.
  static void BuildDraftEtiquette(const QORISpecObject_var& feature, int code, const QORUnicodeString& name,
                                  QORUnicodeString& label, int mode);
  /// A face label widened by further names.
  static void BuildRsurEtiquette(const QORUnicodeString& text, const QORListValQORUnicodeString& names,
                                 QORUnicodeString& label, int mode);
  /// The edge between two faces, told apart from the other edges between them by two sets of names: both
  /// empty or both given.
  static void BuildREdgeEtiquette(const QORUnicodeString& label1, const QORUnicodeString& label2,
                                  const QORListValQORUnicodeString& set1, const QORListValQORUnicodeString& set2,
                                  QORUnicodeString& label, int mode);
  static void BuildREdgeEtiquette(const QORUnicodeString& label1, const QORUnicodeString& label2,
                                  QORUnicodeString& label, int mode);
  /// The vertex where the faces of the labels meet; the mode is not used.
  static void BuildFVertexEtiquette(const QORListValQORUnicodeString& labels, QORUnicodeString& label, int mode);
  /// The face generated by a sketch element: the element itself, or the element of the feature's sketches
  /// that carries the name.
  static void BuildSketchEtiquette(const QORISpecObject_var& feature, const QORUnicodeString& name,
                                   QORUnicodeString& label, int mode);
  /// The faces generated by a sketch element, appended; one per naming node of the element when its report
  /// key cannot be read.
  static void BuildSketchEtiquettes(const QORISpecObject_var& feature, const QORUnicodeString& name,
                                    QORListValQORUnicodeString& labels, int mode);
  /// No label converts: the empty text.
  static QORUnicodeString ConvertLabel(const QORUnicodeString& label);
  static QORUnicodeString ConvertToString(int value);
  ///@}

  // QOREtiquetteServicesCreate.cpp: the creation of extended labels.
  /// @name Creation of labels: each chooses its building rule from the feature's kind and the keys.
  ///@{
  /// The face of a feature named by a keyword and a generating feature (none when empty).
  static QORUnicodeString CreateGNExtendedLabel(const QORISpecObject_var& feature, const QORUnicodeString& keyword,
                                                const QORISpecObject_var& generating, int mode);
  static QORUnicodeString CreateGNExtendedLabel(const QORISpecObject_var& feature, const QORUnicodeString& keyword,
                                                int mode);
  /// The face of a sweep named by its profile and guide elements.
  static QORUnicodeString CreateGNExtendedLabel(const QORISpecObject_var& feature, const QORUnicodeString& keyword,
                                                const QORISpecObject_var& profile, const QORISpecObject_var& guide,
                                                int mode);
  /// The edge between two faces, each named by a feature, a keyword and a generating feature.
  static QORUnicodeString CreateGNExtendedLabel(const QORISpecObject_var& feature1, const QORUnicodeString& keyword1,
                                                const QORISpecObject_var& generating1,
                                                const QORISpecObject_var& feature2, const QORUnicodeString& keyword2,
                                                const QORISpecObject_var& generating2, int mode);
  /// The face, edge or vertex the parallel lists name; the dimension says which (2, 1, 0; -1 for none).
  static QORUnicodeString CreateGNExtendedLabel(const QORListValQORISpecObject_var& features,
                                                const QORListValQORUnicodeString& keywords,
                                                const QORListValQORISpecObject_var& generating, int& dimension,
                                                int mode);
  /// A shell face built on a support label, with or without a keyword.
  static QORUnicodeString CreateGNExtendedLabelContextual(const QORISpecObject_var& feature,
                                                          const QORUnicodeString& supportLabel,
                                                          const QORUnicodeString& keyword, int mode);
  /// The face of a dress-up feature on a support label.
  static QORUnicodeString CreateGNExtendedLabelContextual(const QORISpecObject_var& feature,
                                                          const QORUnicodeString& supportLabel, int mode);
  /// A fillet or chamfer face between two faces.
  static QORUnicodeString CreateGNExtendedLabelContextualFaceFace(const QORISpecObject_var& feature,
                                                                  const QORUnicodeString& label1,
                                                                  const QORUnicodeString& label2, int mode);
  /// A fillet face tangent to three faces.
  static QORUnicodeString CreateGNExtendedLabelContextualTriTgt(const QORISpecObject_var& feature,
                                                                const QORUnicodeString& label1,
                                                                const QORUnicodeString& label2,
                                                                const QORUnicodeString& label3, int mode);
  /// The prism faces of every label of a sketch element, appended to a cleared list; the list's size.
  static int CreateGNExtendedLabelsSketch(const QORISpecObject_var& feature, const QORUnicodeString& keyword,
                                          const QORISpecObject_var& element, QORListValQORUnicodeString& labels,
                                          int mode);
  /// The sweep faces of every pair of profile and guide labels, appended; the list's size.
  static int CreateGNExtendedLabelsSketch(const QORISpecObject_var& feature, const QORUnicodeString& keyword,
                                          const QORISpecObject_var& profile, const QORISpecObject_var& guide,
                                          QORListValQORUnicodeString& labels, int mode);
  /// The edges between every pair of faces of two sketch descriptions, appended to a cleared list.
  static int CreateGNExtendedLabelsSketch(const QORISpecObject_var& feature1, const QORUnicodeString& keyword1,
                                          const QORISpecObject_var& element1, const QORISpecObject_var& feature2,
                                          const QORUnicodeString& keyword2, const QORISpecObject_var& element2,
                                          QORListValQORUnicodeString& labels, int mode);
  ///@}

  // QOREtiquetteServicesSimilar.cpp: the nodes that carry the same key as a node in the result of a feature.
  /// Appends the nodes of the feature's scope that carry the same key as `node`, ungrouped into that scope.
  static void GetSimilarKeyNodes(const QORISpecObject_var& feature, QORBrpObject* node, QORListPtrQORBrpObject& nodes);

  // QOREtiquetteServicesParse.cpp: edge and vertex labels parsed into face labels, and label queries.
  /// The labels of the two faces an edge label is named by; raises for a label that names no such edge.
  static void ReadREdgeEtiquettes(const QORUnicodeString& label, QORUnicodeString& first, QORUnicodeString& second);
  /// The names a face label is made of: its own name, then the names of the sketch elements its fathers name.
  /// The count is always 0.
  static void ParseEtiquette(const QORUnicodeString& label, int& count, QORListValQORUnicodeString& names,
                             const QORINamingContext_var& context, int mode);
  /// Appends the labels of the faces a vertex label is named by; raises for a label that names no vertex.
  static void ReadFVertexEtiquettes(const QORUnicodeString& label, QORListValQORUnicodeString& faces);
  /// The features that the elements a label names come from; empty when the label gives no selector.
  static QORListValQORISpecObject_var GetNecessaryFeatures(const QORUnicodeString& label,
                                                           const QORINamingContext_var& context);
  /// Non-zero when the feature impacts what the label names; 0 when the label gives no selector.
  static int IsImpactedBy(const QORUnicodeString& label, const QORISpecObject_var& feature);
  /// Non-zero when both labels give equal selectors.
  static int SameSelectorEtiquette(const QORUnicodeString& first, const QORUnicodeString& second);
};
