#pragma once
// Journal naming references of the modeler.

#include <cstdint>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNVocabulary.h"

class QORBrpScope;
using QORNamingReference_var = QORHandle<QORNamingReference>;

/// Writes and reads the journal naming references of the modeler: persistent, self-describing values that
/// say how a B-rep feature, a B-rep access, a characteristic sub-element, an intersection edge, a super
/// B-rep or a list of features was defined, so that the definition can be stored, compared, exchanged and
/// resolved again. References are trees of atoms and labelled lists, written with the words of
/// QORMfJNVocabulary.h.
///
/// Ownership: a writer hands out a new reference; the arguments that the caller gave it stay the caller's.
/// A reader hands out pointers into the reference it read, valid while the caller keeps that reference.
/// Failures either raise (a null argument, a reference of the wrong shape) or leave a breadcrumb and
/// answer 0 or null, as each operation says.
class QORMfJNServices {
 public:
  QORMfJNServices() = delete;

  // QORMfJNSimple.cpp: the simplest references.
  /// @name Simple references.
  ///@{
  /// The atom "None".
  static QORNamingReference_var GetNoneNamingReference();
  /// The labelled list "MfPropagation" holding one atom, the propagation name.
  static QORNamingReference_var GetPropagationNamingReference(const QORUnicodeString& name);
  /// The propagation name of such a list; 1 on success. The label is not examined.
  static int DecodePropagationNamingReference(QORNamingReference* reference, QORUnicodeString& name);
  /// The number after the first "_" of a reference's label, 0.5 when that tail does not convert.
  static double GetRatioFromNamingReference(QORNamingReference* reference);
  /// A labelled list of the given references (which stay the caller's); null on failure.
  static QORNamingReference_var GetListOfNamingRefNamingReference(const QORUnicodeString& label,
                                                                  QORListPtrQORNamingReference& references);
  ///@}

  // QORMfJNFeatures.cpp: feature atoms, lists of features, and the generic-naming references of selectors.
  /// @name Features and selectors.
  ///@{
  /// The atom of a feature: its journaling name, else its name.
  static QORNamingReference_var GetSpecNamingReference(const QORISpecObject_var& feature);
  /// The feature of the context that an atom names; empty when none. An ambiguous name leaves a
  /// breadcrumb and the last match wins.
  static QORISpecObject_var FindFeature(QORNamingReference* atom, const QORINamingContext_var& context);
  /// A labelled list of the atoms of the features; null on failure.
  static QORNamingReference_var GetListOfSpecNamingReference(const QORUnicodeString& label,
                                                             const QORListValQORISpecObject_var& features);
  /// Appends the features that the atoms name; 0 at the first that names none (those found before stay).
  static int GetListOfSpecFromNamingReferenceSpec(const QORListPtrQORNamingReference& arguments,
                                                  const QORINamingContext_var& context,
                                                  QORListValQORISpecObject_var& features);
  /// The generic-naming reference of a selector.
  static QORNamingReference_var GetNamingReference(QORReportSelect* selector, const QORINamingContext_var& context);
  /// The generic-naming reference of the selector of an extended label; null when the label names none.
  static QORNamingReference_var GetNamingReference(const QORUnicodeString& label, const QORINamingContext_var& context);
  /// The selector of a generic-naming reference; raises when there is none.
  static QORReportSelect_var GetSelector(QORNamingReference* reference, const QORINamingContext_var& context);
  /// The spec label feature that holds the selector of a generic-naming reference; empty when none.
  static QORISpecObject_var GetSpecLabel(QORNamingReference* reference, const QORINamingContext_var& context);
  ///@}

  // QORMfJNBRep.cpp: references of B-rep features.
  /// @name B-rep feature references.
  ///@{
  /// The reference of a B-rep feature: its kind label around the generic-naming reference, one atom per
  /// featurize field, the body-mode atom and the version atom.
  static QORNamingReference_var GetBRepNamingReference(QORNamingReference* gnReference,
                                                       const QORINamingContext_var& context,
                                                       const QORUnicodeString& label, const std::uint32_t& bodyMode,
                                                       const std::uint32_t& featurizeMode, const double& version);
  /// The characteristic sub-element reference of a kind letter ("A", "X", "T", "P" with its suffix); for
  /// any other letter the given reference itself, with a reference added.
  static QORNamingReference_var GetBRepSubElemNamingReference(QORNamingReference* gnReference,
                                                              const QORUnicodeString& letter,
                                                              const QORUnicodeString& suffix);
  static QORNamingReference_var GetBRepSubElemNamingReference(QORNamingReference* gnReference,
                                                              const QORUnicodeString& letter);
  /// Reads a B-rep feature reference or any reference of a B-rep feature's definition: 0 on failure, 1 for
  /// a structured reference, 2 for a bare generic-naming reference.
  static int DecodeMfNamingReference(QORNamingReference* reference, QORNamingReference*& gnReference,
                                     QORUnicodeString& label, int& isSubElement, QORUnicodeString& extension,
                                     std::uint32_t& bodyMode, std::uint32_t& featurizeMode, double& version);
  /// @name Field atoms: 1 when the atom is the field's word.
  ///@{
  static int DecodeBuildTypeNamingReference(QORNamingReference* atom, QORMfBRepBuildType& value);
  static int DecodeBuildErrorNamingReference(QORNamingReference* atom, QORMfBRepBuildError& value);
  static int DecodeBRepSupportTypeNamingReference(QORNamingReference* atom, QORMfBRepSupportType& value);
  /// The five two-valued fields set 0 on their word and 1 on any other.
  static int DecodeBRepResolutionTypeNamingReference(QORNamingReference* atom, QORMfBRepResolutionType& value);
  static int DecodeBRepConnexityResultModeNamingReference(QORNamingReference* atom,
                                                          QORMfBRepConnexityResultMode& value);
  static int DecodeBRepFondTypeNamingReference(QORNamingReference* atom, QORMfBRepFondType& value);
  static int DecodeBRepRerouteModeNamingReference(QORNamingReference* atom, QORMfBRepRerouteMode& value);
  static int DecodeBRepInverseModeReference(QORNamingReference* atom, QORMfBRepInverseMode& value);
  /// Ors the body bit of the atom into the word.
  static int DecodeSuperBRepTypeNamingReference(QORNamingReference* atom, std::uint32_t& bodyMode);
  static int DecodeBRepVersionNamingReference(QORNamingReference* atom, double& version);
  ///@}

  /// The kind label of an oldest-form reference, from the selector and the cell it resolves to in the
  /// scope; "Unknown" when it tells nothing.
  static void GetBRepStrTypeKVL2(QORReportSelect* selector, QORBrpScope* scope, QORUnicodeString& label);
  ///@}

  // QORMfJNAccess.cpp: references of B-rep accesses.
  /// @name B-rep access references.
  ///@{
  /// The reference of an access: its "Selection_" label, the generic-naming reference, the atom of the
  /// feature whose scope holds it, the featurize atoms, the view, version and kernel-level atoms.
  static QORNamingReference_var GetBRepAccessNamingReference(QORNamingReference* gnReference,
                                                             QORMfBRepAccessElementType elementType,
                                                             const QORISpecObject_var& scopeFeature, std::uint32_t mode,
                                                             int view, double version, int level);
  /// Appends the atoms of the symbolic-link resolve mode.
  static void GetSymbolicLinkResolveModeNamingReference(const std::uint32_t& mode,
                                                        QORList<QORNamingReference_var>& references);
  /// The characteristic sub-element reference of an access ("A", "X", "T"); for any other letter the given
  /// reference itself, with a reference added.
  static QORNamingReference_var GetBRepAccessSubElemNamingReference(QORNamingReference* gnReference,
                                                                    const QORUnicodeString& letter);
  /// Reads an access reference: 0 on failure, 1 for an access reference with its scope feature, 2 for a
  /// bare generic-naming reference or an access reference without one.
  static int DecodeMfNamingReference(QORNamingReference* reference, QORNamingReference*& gnReference,
                                     QORUnicodeString& label, int& isSubElement, QORUnicodeString& extension,
                                     QORNamingReference*& scopeReference, std::uint32_t& mode, int& view,
                                     double& version, int& level);
  ///@}

  // QORMfJNResolve.cpp: resolution of B-rep feature references and B-rep access references into B-rep accesses.
  /// @name Resolution into B-rep accesses, appended to the list.
  ///@{
  /// A B-rep feature reference, in the given scope.
  static void ResolveBRep(QORNamingReference* reference, const QORINamingContext_var& context, QORBrpScope* scope,
                          QORMfBRepSelectInitMode initMode, QORListValQORBaseUnknown_var& accesses);
  /// An access reference, in the scope of the feature it names.
  static void ResolveBRep(QORNamingReference* reference, const QORINamingContext_var& context,
                          QORMfBRepSelectInitMode initMode, QORListValQORBaseUnknown_var& accesses);
  ///@}

  // QORMfJNIntersection.cpp: references of intersection edges and intersection B-reps.
  /// @name Intersection edges and intersection B-reps.
  ///@{
  /// The reference of an intersection edge; null on failure.
  static QORNamingReference_var GetIntersectionEdgeNamingReference(int type, int resolutionMode, int version,
                                                                   int tangentMode,
                                                                   const QORListValQORISpecObject_var& firstOperands,
                                                                   const QORListValQORISpecObject_var& secondOperands,
                                                                   QORListPtrQORNamingReference& initialEdges,
                                                                   const QORBaseUnknown_var& applicativeOperator);
  static QORNamingReference_var GetIntersectionEdgeResolutionModeNamingReference(int resolutionMode);
  static QORNamingReference_var GetIntersectionEdgeVersionNamingReference(int version);
  static QORNamingReference_var GetIntersectionEdgePropagationModeNamingReference(int tangentMode);
  /// Reads an intersection-edge reference; 1 on success, 0 with a breadcrumb otherwise. The initial-edge
  /// pointers appended are valid while the reference lives.
  static int DecodeIntersectionEdgeNamingReference(QORNamingReference* reference, const QORINamingContext_var& context,
                                                   int& type, int& resolutionMode, double& brepVersion, int& version,
                                                   int& tangentMode, QORListValQORISpecObject_var& firstOperands,
                                                   QORListValQORISpecObject_var& secondOperands,
                                                   QORISpecObject_var& applicativeOperator,
                                                   QORListPtrQORNamingReference& initialEdges);
  /// The labelled list "IntersectionBRep": the initial B-rep and the two shapes.
  static QORNamingReference_var GetIntersectionNamingReference(QORNamingReference* initial, QORNamingReference* shape1,
                                                               QORNamingReference* shape2,
                                                               const QORINamingContext_var& context);
  static QORNamingReference_var GetIntersectionNamingReference(QORNamingReference* initial,
                                                               const QORISpecObject_var& shape1,
                                                               const QORISpecObject_var& shape2,
                                                               const QORINamingContext_var& context);
  /// 1 when the initial reference and both shapes are found.
  static int DecodeInterBRepNamingReference(QORNamingReference* reference, const QORINamingContext_var& context,
                                            QORNamingReference*& initial, QORISpecObject_var& shape1,
                                            QORISpecObject_var& shape2);
  ///@}

  // QORMfJNSuperBRep.cpp: references of super B-reps.
  /// @name Super B-reps.
  ///@{
  /// The labelled list "SuperBRep" of the initial B-rep, the propagation, the "Inits" and "Secours" lists;
  /// null ones are skipped.
  static QORNamingReference_var GetSuperBRepFeatureNamingReference(QORNamingReference* initial,
                                                                   QORNamingReference* propagation,
                                                                   QORNamingReference* inits,
                                                                   QORNamingReference* secours);
  static QORNamingReference_var GetSuperBRepInitsNamingReference(QORListPtrQORNamingReference& references);
  static QORNamingReference_var GetSuperBRepSecoursNamingReference(QORListPtrQORNamingReference& references);
  /// "Secours" holding "Automatic" for the automatic backup mode, "None" for any other.
  static QORNamingReference_var GetSuperBRepSecoursNamingReference(std::uint32_t backupMode);
  /// The four parts of a super B-rep reference; raises unless it has exactly four.
  static int DecodeSuperBRepNamingReference(QORNamingReference* reference, QORNamingReference*& initial,
                                            QORNamingReference*& propagation, QORNamingReference*& inits,
                                            QORNamingReference*& secours);
  /// Appends the spec labels of the further initial B-reps; 0 for "None", 1 otherwise. `mode` is not used.
  static int DecodeSuperBRepInitsNamingReference(QORNamingReference* reference, const QORINamingContext_var& context,
                                                 QORListValQORISpecObject_var& features, std::uint32_t mode);
  /// Appends the spec labels of the backup B-reps; 0 for "None", 1 otherwise. `mode` is not used.
  static int DecodeSuperBRepSecoursNamingReference(QORNamingReference* reference, const QORINamingContext_var& context,
                                                   QORListValQORISpecObject_var& features, std::uint32_t mode);
  ///@}
};
