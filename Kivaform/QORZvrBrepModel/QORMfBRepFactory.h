#pragma once
// The B-rep feature factory of a part's feature container: every persistent B-rep feature (a face, edge,
// vertex, domain, volume or characteristic sub-element of another feature's result) is made here. Each call
// instantiates the kind's start-up in the container it extends and initialises the new feature from an
// access, a label, a naming reference or another B-rep feature; it never looks for an equal feature made
// before.
//
// An extension of the late type "QORFeatCont". It holds nothing of its own.

#include <cstdint>

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepInternalFactory.h"
#include "Host/Modeler/BRepFeatures/QORIZviBRepFactory.h"
#include "Host/Runtime/QORMetaClass.h"

/// What makes one kind of plain B-rep feature: its start-up, its B-rep type and how its support is found.
struct QORMfBRepKind {
  /// A functional kind's support is a feature; a relimited kind's, a result (a result-out or an attribute).
  enum class SupportRule { Feature, Result };

  const char* startUp;
  QORMfBRepType brepType;
  SupportRule supportRule;
};

class QORMfBRepFactory : public QORIMfBRepFactory, public QORIMfBRepInternalFactory, public QORIZviBRepFactory {
  QOR_CLASS(QORMfBRepFactory);

 public:
  // ---- QORIMfBRepFactory -------------------------------------------------------------------------------

  // QORMfBRepFactoryForms.cpp: the access and label forms, one kind of plain B-rep feature each.
  void CreateMfFsur(QORIMfFsur_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                    const QORBaseUnknown_var& support) override;
  void CreateMfFsurFromLabel(QORIMfFsur_var& created, const QORUnicodeString& label, const QORBaseUnknown_var& support,
                             const QORIContainer_var& container, std::uint32_t mode) override;
  void CreateMfFsur(QORIMfFsur_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) override;
  void CreateMfRsur(QORIMfRsur_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                    const QORBaseUnknown_var& support) override;
  void CreateMfRsurFromLabel(QORIMfBRepFeature_var& created, const QORUnicodeString& label,
                             const QORBaseUnknown_var& support, const QORIContainer_var& container,
                             std::uint32_t mode) override;
  void CreateMfRsur(QORIMfRsur_var& created, const QORIBRepAccess_var& access, const QORBaseUnknown_var& support,
                    const QORIContainer_var& container, std::uint32_t mode) override;
  void CreateMfFedge(QORIMfFedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                     const QORBaseUnknown_var& support) override;
  void CreateMfFedgeFromLabel(QORIMfFedge_var& created, const QORUnicodeString& label,
                              const QORBaseUnknown_var& support, const QORIContainer_var& container,
                              std::uint32_t mode) override;
  void CreateMfFedge(QORIMfFedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) override;
  void CreateMfRedge(QORIMfRedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                     const QORBaseUnknown_var& support) override;
  void CreateMfRedgeFromLabel(QORIMfBRepFeature_var& created, const QORUnicodeString& label,
                              const QORBaseUnknown_var& support, const QORIContainer_var& container,
                              std::uint32_t mode) override;
  void CreateMfRedge(QORIMfRedge_var& created, const QORIBRepAccess_var& access, const QORBaseUnknown_var& support,
                     const QORIContainer_var& container, std::uint32_t mode) override;
  void CreateMfFvertex(QORIMfFvertex_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                       const QORBaseUnknown_var& support) override;
  void CreateMfFvertexFromLabel(QORIMfFvertex_var& created, const QORUnicodeString& label,
                                const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                std::uint32_t mode) override;
  void CreateMfFvertex(QORIMfFvertex_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) override;
  void CreateMfBorderFvertex(QORIMfBorderFvertex_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                             const QORBaseUnknown_var& support) override;
  void CreateMfBorderFvertexFromLabel(QORIMfBorderFvertex_var& created, const QORUnicodeString& label,
                                      const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                      std::uint32_t mode) override;
  void CreateMfBorderFvertex(QORIMfBorderFvertex_var& created, const QORIBRepAccess_var& access,
                             std::uint32_t mode) override;
  void CreateMfWireFvertex(QORIMfWireFvertex_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                           const QORBaseUnknown_var& support) override;
  void CreateMfWireFvertexFromLabel(QORIMfWireFvertex_var& created, const QORUnicodeString& label,
                                    const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                    std::uint32_t mode) override;
  void CreateMfWireFvertex(QORIMfWireFvertex_var& created, const QORIBRepAccess_var& access,
                           std::uint32_t mode) override;
  void CreateMfBorderRedge(QORIMfBorderRedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                           const QORBaseUnknown_var& support) override;
  void CreateMfBorderRedgeFromLabel(QORIMfBorderRedge_var& created, const QORUnicodeString& label,
                                    const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                    std::uint32_t mode) override;
  void CreateMfBorderRedge(QORIMfBorderRedge_var& created, const QORIBRepAccess_var& access,
                           const QORBaseUnknown_var& support, std::uint32_t mode) override;
  void CreateMfWireRedge(QORIMfWireRedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                         const QORBaseUnknown_var& support) override;
  void CreateMfWireRedgeFromLabel(QORIMfWireRedge_var& created, const QORUnicodeString& label,
                                  const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                  std::uint32_t mode) override;
  void CreateMfWireRedge(QORIMfWireRedge_var& created, const QORIBRepAccess_var& access,
                         const QORBaseUnknown_var& support, std::uint32_t mode) override;
  void CreateMfVolume(QORIMfVolume_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                      const QORBaseUnknown_var& support) override;
  void CreateMfVolumeFromLabel(QORIMfVolume_var& created, const QORUnicodeString& label,
                               const QORBaseUnknown_var& support, const QORIContainer_var& container,
                               std::uint32_t mode) override;
  void CreateMfDomain(QORIMfDomain_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                      const QORBaseUnknown_var& support) override;
  void CreateMfDomainFromLabel(QORIMfDomain_var& created, const QORUnicodeString& label,
                               const QORBaseUnknown_var& support, const QORIContainer_var& container,
                               std::uint32_t mode) override;

  // QORMfBRepFactoryExtendedLabels.cpp: elements described by the features that generated them.
  void CreateMfFsurFromPrismKeyword(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                    const QORUnicodeString& keyword, const QORUnicodeString& profileName,
                                    const QORIContainer_var& container) override;
  void CreateMfFsurContextual(QORIMfFsur_var& created, const QORISpecObject_var& feature, const QORIMfBRep_var& brep,
                              const QORUnicodeString& text, const QORIContainer_var& container) override;
  void CreateMfFsurContextualTriTgt(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                    const QORIMfBRep_var& brep1, const QORIMfBRep_var& brep2,
                                    const QORIMfBRep_var& brep3, const QORIContainer_var& container) override;
  void CreateMfFsurContextualFaceFace(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                      const QORIMfBRep_var& brep1, const QORIMfBRep_var& brep2,
                                      const QORIContainer_var& container) override;
  void CreateMfFsurContextual(QORIMfFsur_var& created, const QORISpecObject_var& feature, const QORIMfBRep_var& brep,
                              const QORIContainer_var& container) override;
  void CreateMfFsurFromProfileElements(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                       const QORUnicodeString& keyword, const QORISpecObject_var& profileElement1,
                                       const QORISpecObject_var& profileElement2,
                                       const QORIContainer_var& container) override;
  void CreateMfFsurFromKeyword(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                               const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                               const QORIContainer_var& container) override;
  void CreateMfFsurFromProfileElement(QORIMfFsur_var& created, const QORISpecObject_var& profileElement,
                                      const QORIContainer_var& container) override;
  void CreateMfFsurFromKeyword(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                               const QORUnicodeString& keyword, const QORIContainer_var& container) override;
  void CreateMfRsurContextual(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                              const QORIMfBRep_var& brep, const QORBaseUnknown_var& support,
                              const QORIContainer_var& container) override;
  void CreateMfRsurFromKeyword(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                               const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                               const QORBaseUnknown_var& support, const QORIContainer_var& container) override;
  void CreateMfRsurContextual(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                              const QORIMfBRep_var& brep, const QORIContainer_var& container) override;
  void CreateMfRsurFromKeyword(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                               const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                               const QORIContainer_var& container) override;
  void CreateMfRsurFromProfileElement(QORIMfRsur_var& created, const QORISpecObject_var& profileElement,
                                      const QORIContainer_var& container) override;
  void CreateMfRsurFromKeyword(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                               const QORUnicodeString& keyword, const QORIContainer_var& container) override;
  void CreateMfFedgeFromKeywords(QORIMfFedge_var& created, const QORISpecObject_var& feature,
                                 const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                 const QORISpecObject_var& feature3, const QORUnicodeString& keyword2,
                                 const QORISpecObject_var& feature4, const QORIContainer_var& container) override;
  void CreateMfRedgeFromKeywords(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                 const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                 const QORISpecObject_var& feature3, const QORUnicodeString& keyword2,
                                 const QORISpecObject_var& feature4, const QORBaseUnknown_var& support,
                                 const QORIContainer_var& container) override;
  void CreateMfRedgeFromKeywords(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                 const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                 const QORISpecObject_var& feature3, const QORUnicodeString& keyword2,
                                 const QORISpecObject_var& feature4, const QORIContainer_var& container) override;
  void CreateMfFBRep(QORIMfBRep_var& created, const QORListValQORISpecObject_var& features,
                     const QORListValQORUnicodeString& keys, const QORListValQORISpecObject_var& contexts,
                     const QORBaseUnknown_var& support, const QORIContainer_var& container) override;
  void CreateMfRBRep(QORIMfBRep_var& created, const QORListValQORISpecObject_var& features,
                     const QORListValQORUnicodeString& keys, const QORListValQORISpecObject_var& contexts,
                     const QORBaseUnknown_var& support, const QORIContainer_var& container) override;

  // QORMfBRepFactorySubElements.cpp: the characteristic sub-elements of the B-rep feature factory.
  void CreateMfAxis(QORIMfAxis_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                    const QORBaseUnknown_var& support) override;
  void CreateMfAxis(QORIMfAxis_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) override;
  void CreateMfRAxis(QORIMfAxis_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                     const QORBaseUnknown_var& support) override;
  void CreateMfRAxis(QORIMfAxis_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) override;
  void CreateMfExtremity(QORIMfExtremity_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                         const QORBaseUnknown_var& support) override;
  void CreateMfExtremity(QORIMfExtremity_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) override;
  void CreateMfRExtremity(QORIMfExtremity_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                          const QORBaseUnknown_var& support) override;
  void CreateMfRExtremity(QORIMfExtremity_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) override;
  void CreateMfPlanarSubElement(QORIMfPlanarSubElement_var& created, const QORIBRepAccess_var& access,
                                std::uint32_t mode, const QORBaseUnknown_var& support) override;
  void CreateMfPlanarSubElement(QORIMfPlanarSubElement_var& created, const QORIBRepAccess_var& access,
                                std::uint32_t mode) override;
  void CreateMfRPlanarSubElement(QORIMfPlanarSubElement_var& created, const QORIBRepAccess_var& access,
                                 std::uint32_t mode, const QORBaseUnknown_var& support) override;
  void CreateMfRPlanarSubElement(QORIMfPlanarSubElement_var& created, const QORIBRepAccess_var& access,
                                 std::uint32_t mode) override;

  // QORMfBRepFactoryNamingReferences.cpp: features from naming references, intersection and initial edges.
  void CreateMfBRepFromNamingReference(QORIMfBRep_var& created, QORNamingReference* reference,
                                       const QORBaseUnknown_var& support) override;
  void CreateMfIntersectionEdge(QORIMfBRep_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                const QORBaseUnknown_var& support) override;
  void CreateMfInitialEdge(QORIMfBRep_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                           const QORBaseUnknown_var& support) override;

  // QORMfBRepFactoryConversions.cpp: the conversions of the B-rep feature factory.
  void CreateMfFsurFromMfBRep(QORIMfFsur_var& created, const QORIMfBRep_var& brep) override;
  void CreateMfRsurFromMfBRep(QORIMfRsur_var& created, const QORIMfBRep_var& brep,
                              const QORBaseUnknown_var& support) override;
  void CreateMfFedgeFromMfBRep(QORIMfFedge_var& created, const QORIMfBRep_var& brep) override;
  void CreateMfRedgeFromMfBRep(QORIMfRedge_var& created, const QORIMfBRep_var& brep,
                               const QORBaseUnknown_var& support) override;
  void CreateMfFvertexFromMfBRep(QORIMfFvertex_var& created, const QORIMfBRep_var& brep) override;
  void CreateMfBorderRedgeFromMfBRep(QORIMfBorderRedge_var& created, const QORIMfBRep_var& brep,
                                     const QORBaseUnknown_var& support) override;
  void CreateMfBorderFvertexFromMfBRep(QORIMfBorderFvertex_var& created, const QORIMfBRep_var& brep) override;
  void CreateMfWireRedgeFromMfBRep(QORIMfWireRedge_var& created, const QORIMfBRep_var& brep,
                                   const QORBaseUnknown_var& support) override;
  void CreateMfWireFvertexFromMfBRep(QORIMfWireFvertex_var& created, const QORIMfBRep_var& brep) override;

  // QORMfBRepFactoryPointsOnEdges.cpp: the B-rep feature factory's points on edges and bounding planes.
  void CreateMfPointOnEdgeFromReference(QORIMfPointOnEdge_var& created, const QORIMfBRep_var& edge,
                                        const QORBaseUnknown_var& reference) override;
  void CreateMfPointOnEdgeFromNamingReference(QORIMfPointOnEdge_var& created, QORNamingReference* reference,
                                              const QORBaseUnknown_var& support) override;
  void CreateMfPointOnEdgeFromPoint(QORIMfPointOnEdge_var& created, const QORIMfBRep_var& edge, double x, double y,
                                    double z, const QORIContainer_var& container) override;
  void CreateMfPointOnEdge(QORIMfPointOnEdge_var& created, const QORIMfBRep_var& edge, double ratio,
                           const QORIContainer_var& container) override;
  void CreateMfBoundingPlane(QORIMfBoundingPlane_var& created, const QORISpecObject_var& support,
                             const QORUnicodeString& side, const QORIContainer_var& container) override;

  // QORMfBRepFactorySuperBRep.cpp: the super B-rep features of the B-rep feature factory.
  void CreateMfSuperBRepFeature(QORIMfSuperBRepFeature_var& created, const QORIMfBRep_var& brep,
                                const QORISpecObject_var& propagation, std::uint32_t superBRepMode) override;
  void CreateMfSuperBRepFeature(QORIMfSuperBRepFeature_var& created, const QORIMfBRep_var& brep,
                                const QORISpecObject_var& propagation) override;

  // ---- QORIMfBRepInternalFactory -----------------------------------------------------------------------

  // QORMfBRepFactoryNamingReferences.cpp
  void CreateEmptyMfIntersectionEdge(QORIMfBRep_var& created, std::uint32_t mode,
                                     const QORBaseUnknown_var& support) override;
  void CopyMfBRep(QORIMfBRep_var& created, const QORIMfBRep_var& brep) override;

  // ---- QORIZviBRepFactory ------------------------------------------------------------------------------

  // QORMfBRepFactoryPointsOnEdges.cpp
  HRESULT CreatePointOnEdge(const QORIZviUseMfBRep_var& edge, const QORMathPoint& point,
                            QORIZviUsePointOnEdge_var& created) override;
  HRESULT CreatePointOnEdge(const QORIZviUseMfBRep_var& edge, double ratio,
                            QORIZviUsePointOnEdge_var& created) override;

  // QORMfBRepFactoryNamingReferences.cpp
  HRESULT CreateIntersectionEdge(const QORBaseUnknown_var& access, std::uint32_t mode,
                                 const QORBaseUnknown_var& support, QORIZviUseMfBRep_var& created) override;
  /// An intersection edge from a naming reference, with its support.
  virtual void CreateMfIntersectionEdgeFromNamingReference(QORIMfBRep_var& created, QORNamingReference* reference,
                                                           const QORBaseUnknown_var& support);

  // ---- The creation cores and their rules --------------------------------------------------------------

  // QORMfBRepFactoryNamingReferences.cpp
  /// The B-rep features of an intersection edge's operand references, in order, on the support; 0, or the
  /// breadcrumb code of the first reference that is null or gives no feature.
  int MakeIntersectionEdgeOperands(const QORListPtrQORNamingReference& references, const QORBaseUnknown_var& support,
                                   QORListValQORISpecObject_var& operands);
  /// Reads a B-rep feature's naming reference into the label, start-up, label kind letter, B-rep type, mode
  /// words, support and version of the feature to make; the form code (0, 1 or 2). Raises what it refuses.
  int DecodeBRepJournalingString(QORNamingReference* reference, const QORBaseUnknown_var& callerSupport,
                                 QORUnicodeString& label, QORUnicodeString& startUp, QORUnicodeString& labelKind,
                                 int& brepType, std::uint32_t& superBRepMode, std::uint32_t& featurizeMode,
                                 QORBaseUnknown_var& support, double& version);
  /// The caller's support, or its result-out when that is the selector's initial feature.
  QORBaseUnknown_var GetFunctionalSupport(QORReportSelect* selector, const QORBaseUnknown_var& support);
  /// The caller's support, or its result-out when it is a feature.
  QORBaseUnknown_var GetRelimitedSupport(QORReportSelect* selector, const QORBaseUnknown_var& support);

  // QORMfBRepFactory.cpp: registration, the two creation cores and the rules that find a support.
  /// A new feature of the start-up of that type name in the factory's container; "!!StartUp" when the
  /// container has no such start-up.
  QORISpecObject_var InstanciateStartUp(const char* type);
  /// The support given, or else the access's support feature for the mode ("brepPriv" without one).
  QORBaseUnknown_var GetFeatureSupport(const QORIBRepAccess_var& access, const QORBaseUnknown_var& support,
                                       std::uint32_t mode);
  /// A given attribute as it is, a given feature's result-out feature, or else the access's result support
  /// for the mode (" invalid or null support " without one); "support not recognized " for anything else.
  QORBaseUnknown_var GetResultSupport(const QORIBRepAccess_var& access, const QORBaseUnknown_var& support,
                                      std::uint32_t mode);
  /// A feature of the start-up initialised from a valid access with the current B-rep version; empty when
  /// its initialisation refuses. A feature whose initialisation raises is removed before the error leaves.
  void CreateMfBRepFromAccess(QORIMfBRep_var& created, const QORIBRepAccess_var& access, const char* startUp,
                              QORMfBRepType brepType, std::uint32_t mode, const QORBaseUnknown_var& support);
  /// A feature of the start-up initialised from a label. A feature whose initialisation raises is removed
  /// before the error leaves.
  void CreateMfBRepFromLabel(QORIMfBRep_var& created, const QORUnicodeString& label, const char* startUp,
                             QORMfBRepType brepType, std::uint32_t mode, const QORBaseUnknown_var& support,
                             double version);
  /// The feature container the factory extends.
  QORIContainer_var GetContainer();

  // QORMfBRepFactoryConversions.cpp
  /// A relimited copy of a super B-rep, with a copy of its propagation and its initial and backup B-reps.
  void CreateMfRBRepFromSuperBRep(QORIMfBRep_var& created, const QORIMfBRep_var& brep,
                                  const QORBaseUnknown_var& support);
  /// A new propagation of the same type ("!!propagation" without one).
  QORISpecObject_var CopyPropagation(const QORISpecObject_var& propagation);
  /// A new propagation of the type, made by the container's propagation factory manager.
  QORISpecObject_var CreatePropagation(const QORUnicodeString& type);
  /// A new propagation of the type a naming reference names ("propagation non decodee" when it names none).
  QORISpecObject_var CreatePropagationFromNamingReference(QORNamingReference* reference);

  // QORMfBRepFactorySubElements.cpp
  /// A characteristic sub-element of the start-up, set up on a new B-rep feature of the supporting start-up
  /// made from the supporting access. Neither feature stays behind when the making fails.
  void CreateMfBRepSubElemFromAccess(QORIMfBRep_var& created, const QORIBRepAccess_var& subElement,
                                     const QORIBRepAccess_var& supportingAccess, const char* subElementStartUp,
                                     const char* supportingStartUp, QORMfBRepType brepType, std::uint32_t mode,
                                     const QORBaseUnknown_var& support);
  /// The same with a supporting B-rep feature made from a label, at the version given.
  void CreateMfBRepSubElemFromLabel(QORIMfBRep_var& created, const QORUnicodeString& label,
                                    const char* subElementStartUp, const char* supportingStartUp,
                                    QORMfBRepType brepType, std::uint32_t mode, const QORBaseUnknown_var& support,
                                    double version);

  // QORMfBRepFactorySuperBRep.cpp
  /// The B-rep feature of a super B-rep naming reference, widened by its propagation, with its initial and
  /// backup B-reps when the reference has them.
  void CreateSuperBRepFromNamingReference(QORIMfBRep_var& created, QORNamingReference* reference,
                                          const QORBaseUnknown_var& owner);

 private:
  // QORMfBRepFactoryExtendedLabels.cpp
  /// The label of the face the first feature using the profile element's sketch extruded from it; empty, and
  /// no such feature, when the element lies in no sketch or no feature uses it.
  QORUnicodeString ProfileElementLabel(const QORISpecObject_var& profileElement, QORISpecObject_var& firstUser);

  // QORMfBRepFactoryNamingReferences.cpp
  const wchar_t* DecodeSupportAndKind(QORReportSelect* selector, const QORBaseUnknown_var& callerSupport,
                                      bool olderForm, QORUnicodeString& typeString, QORUnicodeString& startUp,
                                      int& brepType, QORBaseUnknown_var& support);
  bool CopyInitialEdgeOperands(const QORISpecObject_var& copy, const QORIMfBRep_var& source);

  // QORMfBRepFactorySubElements.cpp
  template <class Result>
  void CreateSubElement(QORHandle<Result>& created, const char* subElementStartUp, bool functional,
                        const QORIBRepAccess_var& access, std::uint32_t mode, const QORBaseUnknown_var& support);
  QORISpecObject_var InstanciatePlanarSubElement();
  void CreatePlanarSubElement(QORIMfPlanarSubElement_var& created, bool functional, const QORIBRepAccess_var& access,
                              std::uint32_t mode, const QORBaseUnknown_var& support);

  // QORMfBRepFactorySuperBRep.cpp
  QORIMfSuperBRepFeature_var NewSuperBRepFeature(const QORIMfBRep_var& owner);

  // QORMfBRepFactoryForms.cpp
  QORBaseUnknown_var SupportOf(const QORMfBRepKind& kind, const QORIBRepAccess_var& access,
                               const QORBaseUnknown_var& support, std::uint32_t mode);
  template <class Result>
  void CreateFromAccess(QORHandle<Result>& created, const QORMfBRepKind& kind, const QORIBRepAccess_var& access,
                        std::uint32_t mode, const QORBaseUnknown_var& support);
  template <class Result>
  void CreateFromLabel(QORHandle<Result>& created, const QORMfBRepKind& kind, const QORUnicodeString& label,
                       const QORBaseUnknown_var& support, std::uint32_t mode);

  // QORMfBRepFactoryConversions.cpp
  template <class Result>
  void ConvertFromMfBRep(QORHandle<Result>& created, const QORMfBRepKind& kind, const QORIMfBRep_var& brep,
                         const QORBaseUnknown_var& support);
};
