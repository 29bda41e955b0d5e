/*
 * Declares the abstract interface through which a caller asks for B-rep features of a chosen kind
 * and receives them through an output handle instead of a return value. The method name picks the
 * kind, and the rest of the name or the argument list picks the source: an access, a label,
 * keywords with their features, profile elements, a naming reference or an existing B-rep feature.
 * Several names are overloaded, so argument count, type and order decide which operation runs.
 * Kinds with an interface of their own come back typed as that interface in most forms, while
 * others come back as a general B-rep feature that the caller has to query further.
 */
#pragma once
// The B-rep feature factory of a part's feature container: the one place where persistent B-rep features
// are made, from an access, a label, a naming reference, keywords or another B-rep feature.

#include <cstdint>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRepFeature.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

// A declaration without a definition is enough here, because the class is used just as the
// parameter of a handle type and that handle is passed by reference. Calling an operation through
// the handle needs the full class, so code that uses the created plane must include its definition
// itself.
class QORIMfBoundingPlane;
// Declared ahead for the same reason as the bounding plane: the signatures below need the name,
// and users of the created point need the full definition.
class QORIMfPointOnEdge;

using QORIMfBoundingPlane_var = QORHandle<QORIMfBoundingPlane>;
using QORIMfPointOnEdge_var = QORHandle<QORIMfPointOnEdge>;

/// Every operation makes a new feature in the factory's container and hands it back in its first argument,
/// which is emptied on entry and stays empty when nothing was made; failures are thrown as modeller errors.
/// A support is a feature or a feature attribute and may be empty; a container argument is accepted and not
/// used. Declaration order is the interface order.
class QORIMfBRepFactory : public virtual QORBaseUnknown {
  // The operations are pure virtual, so one added here must be implemented by each concrete
  // factory before that factory can be instantiated. One inserted between others also moves those
  // after it in the interface order, which callers built against the earlier order would not
  // notice.
  QOR_INTERFACE(QORIMfBRepFactory);

 public:
  // The basic form from an access, with the mode third and the support fourth. Because the output
  // handle is emptied first, a caller that reuses one variable for two calls loses its hold on the
  // first feature even when the second call throws; keep a second handle if the first feature is
  // still needed.
  virtual void CreateMfFsur(QORIMfFsur_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                            const QORBaseUnknown_var& support) = 0;
  // In the label forms the mode moves to the end: it is the fifth argument here but the third in
  // the access form above. Keep that in mind when turning one call into the other.
  virtual void CreateMfFsurFromLabel(QORIMfFsur_var& created, const QORUnicodeString& label,
                                     const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                     std::uint32_t mode) = 0;
  // The keyword and the profile name are neighbouring strings of the same type, so swapping them
  // compiles without complaint.
  virtual void CreateMfFsurFromPrismKeyword(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                            const QORUnicodeString& keyword, const QORUnicodeString& profileName,
                                            const QORIContainer_var& container) = 0;
  // The text argument is what separates this overload from the four-argument one of the same name
  // further down. An implementing class that overrides just one of the two hides the other from
  // calls made through that class.
  virtual void CreateMfFsurContextual(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                      const QORIMfBRep_var& brep, const QORUnicodeString& text,
                                      const QORIContainer_var& container) = 0;
  // The three B-rep features have the same type and sit side by side, so the compiler cannot check
  // their order; pass them as the parameters are numbered.
  virtual void CreateMfFsurContextualTriTgt(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                            const QORIMfBRep_var& brep1, const QORIMfBRep_var& brep2,
                                            const QORIMfBRep_var& brep3, const QORIContainer_var& container) = 0;
  virtual void CreateMfFsurContextualFaceFace(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                              const QORIMfBRep_var& brep1, const QORIMfBRep_var& brep2,
                                              const QORIContainer_var& container) = 0;
  // The same source as the overload with a text, but with four arguments instead of five.
  virtual void CreateMfFsurContextual(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                      const QORIMfBRep_var& brep, const QORIContainer_var& container) = 0;
  // Names the face through two profile elements together with a feature and a keyword. The
  // single-element operation below takes neither of those two, so the forms are not
  // interchangeable by leaving one element empty.
  virtual void CreateMfFsurFromProfileElements(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                               const QORUnicodeString& keyword,
                                               const QORISpecObject_var& profileElement1,
                                               const QORISpecObject_var& profileElement2,
                                               const QORIContainer_var& container) = 0;
  // Takes a second feature after the keyword; the four-argument overload below is the form without
  // it. Neither accepts a support, unlike the relimited-face operations of the same pattern.
  virtual void CreateMfFsurFromKeyword(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                       const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                       const QORIContainer_var& container) = 0;
  virtual void CreateMfFsurFromProfileElement(QORIMfFsur_var& created, const QORISpecObject_var& profileElement,
                                              const QORIContainer_var& container) = 0;
  virtual void CreateMfFsurFromKeyword(QORIMfFsur_var& created, const QORISpecObject_var& feature,
                                       const QORUnicodeString& keyword, const QORIContainer_var& container) = 0;
  // The short form without a support. The relimited face has no such overload: its access forms
  // both ask for a support argument, which may be an empty handle.
  virtual void CreateMfFsur(QORIMfFsur_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) = 0;
  virtual void CreateMfRsur(QORIMfRsur_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                            const QORBaseUnknown_var& support) = 0;
  // The result is typed as a QORIMfBRepFeature_var, whereas the access form hands back a
  // QORIMfRsur_var. Since the output is a non-const reference, one variable cannot serve both; a
  // caller that needs GetSketchElements has to obtain the QORIMfRsur interface from the result.
  virtual void CreateMfRsurFromLabel(QORIMfBRepFeature_var& created, const QORUnicodeString& label,
                                     const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                     std::uint32_t mode) = 0;
  // The five-argument form carries a support between the B-rep feature and the container; the
  // four-argument overload below leaves it out.
  virtual void CreateMfRsurContextual(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                      const QORIMfBRep_var& brep, const QORBaseUnknown_var& support,
                                      const QORIContainer_var& container) = 0;
  // The fullest of the three keyword overloads, with six arguments: both the second feature and
  // the support are given.
  virtual void CreateMfRsurFromKeyword(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                       const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                       const QORBaseUnknown_var& support, const QORIContainer_var& container) = 0;
  virtual void CreateMfRsurContextual(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                      const QORIMfBRep_var& brep, const QORIContainer_var& container) = 0;
  // Five arguments, the fourth being the second feature and not a support. No overload takes a
  // support without a second feature, so a call with feature, keyword, support and container lands
  // here if the support is held as a QORISpecObject_var, and the support is then read as the
  // second feature. Use the six-argument form to pass a support.
  virtual void CreateMfRsurFromKeyword(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                       const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                       const QORIContainer_var& container) = 0;
  // Unlike the keyword and contextual forms around it, this one hands back the relimited-face
  // interface itself.
  virtual void CreateMfRsurFromProfileElement(QORIMfRsur_var& created, const QORISpecObject_var& profileElement,
                                              const QORIContainer_var& container) = 0;
  virtual void CreateMfRsurFromKeyword(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                       const QORUnicodeString& keyword, const QORIContainer_var& container) = 0;
  // Here the order is support, container, mode, as in the label form, while the four-argument
  // overload has the mode before the support.
  virtual void CreateMfRsur(QORIMfRsur_var& created, const QORIBRepAccess_var& access,
                            const QORBaseUnknown_var& support, const QORIContainer_var& container,
                            std::uint32_t mode) = 0;
  virtual void CreateMfFedge(QORIMfFedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                             const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfFedgeFromLabel(QORIMfFedge_var& created, const QORUnicodeString& label,
                                      const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                      std::uint32_t mode) = 0;
  // The arguments after the output run as two groups of the same shape, feature, keyword, feature:
  // first feature, keyword and feature2, then feature3, keyword2 and feature4. Each group matches
  // what CreateMfFsurFromKeyword takes for one face. Keep the groups whole, because features of
  // different groups share a type and can be mixed up without an error.
  virtual void CreateMfFedgeFromKeywords(QORIMfFedge_var& created, const QORISpecObject_var& feature,
                                         const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                         const QORISpecObject_var& feature3, const QORUnicodeString& keyword2,
                                         const QORISpecObject_var& feature4, const QORIContainer_var& container) = 0;
  virtual void CreateMfFedge(QORIMfFedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) = 0;
  virtual void CreateMfRedge(QORIMfRedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                             const QORBaseUnknown_var& support) = 0;
  // As with the relimited face, the label form gives the general feature type and the access form
  // gives QORIMfRedge_var, so GetEdgeOrientations and IsSharp need the edge interface to be
  // obtained first.
  virtual void CreateMfRedgeFromLabel(QORIMfBRepFeature_var& created, const QORUnicodeString& label,
                                      const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                      std::uint32_t mode) = 0;
  // Nine arguments, with the support placed after both keyword groups; the overload below has
  // eight and no support. The grouping is that of CreateMfFedgeFromKeywords.
  virtual void CreateMfRedgeFromKeywords(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                         const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                         const QORISpecObject_var& feature3, const QORUnicodeString& keyword2,
                                         const QORISpecObject_var& feature4, const QORBaseUnknown_var& support,
                                         const QORIContainer_var& container) = 0;
  virtual void CreateMfRedgeFromKeywords(QORIMfBRepFeature_var& created, const QORISpecObject_var& feature,
                                         const QORUnicodeString& keyword, const QORISpecObject_var& feature2,
                                         const QORISpecObject_var& feature3, const QORUnicodeString& keyword2,
                                         const QORISpecObject_var& feature4, const QORIContainer_var& container) = 0;
  // The mode is last here but third in the four-argument overload, so moving between the two means
  // reordering the arguments and not just adding a container.
  virtual void CreateMfRedge(QORIMfRedge_var& created, const QORIBRepAccess_var& access,
                             const QORBaseUnknown_var& support, const QORIContainer_var& container,
                             std::uint32_t mode) = 0;
  virtual void CreateMfFvertex(QORIMfFvertex_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                               const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfFvertexFromLabel(QORIMfFvertex_var& created, const QORUnicodeString& label,
                                        const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                        std::uint32_t mode) = 0;
  virtual void CreateMfFvertex(QORIMfFvertex_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) = 0;
  // Border vertices have their own result interface, separate from QORIMfFvertex: neither derives
  // from the other, and both derive from QORIMfBRep. Code that handles vertices in general
  // therefore has to test for each vertex kind.
  virtual void CreateMfBorderFvertex(QORIMfBorderFvertex_var& created, const QORIBRepAccess_var& access,
                                     std::uint32_t mode, const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfBorderFvertexFromLabel(QORIMfBorderFvertex_var& created, const QORUnicodeString& label,
                                              const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                              std::uint32_t mode) = 0;
  virtual void CreateMfBorderFvertex(QORIMfBorderFvertex_var& created, const QORIBRepAccess_var& access,
                                     std::uint32_t mode) = 0;
  virtual void CreateMfWireFvertex(QORIMfWireFvertex_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                   const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfWireFvertexFromLabel(QORIMfWireFvertex_var& created, const QORUnicodeString& label,
                                            const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                            std::uint32_t mode) = 0;
  virtual void CreateMfWireFvertex(QORIMfWireFvertex_var& created, const QORIBRepAccess_var& access,
                                   std::uint32_t mode) = 0;
  // This overload and the later one of the same name both take four arguments and differ just in
  // the order of mode and support. The argument types alone choose between them, so pass a typed
  // mode and a real support handle to keep the choice clear.
  virtual void CreateMfBorderRedge(QORIMfBorderRedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                   const QORBaseUnknown_var& support) = 0;
  // Unlike the label form of the plain relimited edge, this one returns its own kind.
  virtual void CreateMfBorderRedgeFromLabel(QORIMfBorderRedge_var& created, const QORUnicodeString& label,
                                            const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                            std::uint32_t mode) = 0;
  virtual void CreateMfBorderRedge(QORIMfBorderRedge_var& created, const QORIBRepAccess_var& access,
                                   const QORBaseUnknown_var& support, std::uint32_t mode) = 0;
  // Has the same pair of overloads as the border edge, mode then support here and support then
  // mode below, with the same care needed about argument types.
  virtual void CreateMfWireRedge(QORIMfWireRedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                 const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfWireRedgeFromLabel(QORIMfWireRedge_var& created, const QORUnicodeString& label,
                                          const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                          std::uint32_t mode) = 0;
  virtual void CreateMfWireRedge(QORIMfWireRedge_var& created, const QORIBRepAccess_var& access,
                                 const QORBaseUnknown_var& support, std::uint32_t mode) = 0;
  virtual void CreateMfAxis(QORIMfAxis_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                            const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfAxis(QORIMfAxis_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) = 0;
  // The result type is QORIMfAxis_var, the same as for CreateMfAxis, so the handle's type does not
  // show which of the two operations made the feature. The extremity and planar sub-element pairs
  // below work the same way. In each case GetSupportBRep gives the B-rep feature the sub-element
  // stands on.
  virtual void CreateMfRAxis(QORIMfAxis_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                             const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfRAxis(QORIMfAxis_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) = 0;
  virtual void CreateMfExtremity(QORIMfExtremity_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                 const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfExtremity(QORIMfExtremity_var& created, const QORIBRepAccess_var& access,
                                 std::uint32_t mode) = 0;
  virtual void CreateMfRExtremity(QORIMfExtremity_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                  const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfRExtremity(QORIMfExtremity_var& created, const QORIBRepAccess_var& access,
                                  std::uint32_t mode) = 0;
  virtual void CreateMfPlanarSubElement(QORIMfPlanarSubElement_var& created, const QORIBRepAccess_var& access,
                                        std::uint32_t mode, const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfPlanarSubElement(QORIMfPlanarSubElement_var& created, const QORIBRepAccess_var& access,
                                        std::uint32_t mode) = 0;
  virtual void CreateMfRPlanarSubElement(QORIMfPlanarSubElement_var& created, const QORIBRepAccess_var& access,
                                         std::uint32_t mode, const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfRPlanarSubElement(QORIMfPlanarSubElement_var& created, const QORIBRepAccess_var& access,
                                         std::uint32_t mode) = 0;
  // The signature does not fix the kind of the result, so it comes back as a general
  // QORIMfBRep_var, and a caller that needs operations of one kind must ask for that interface.
  // The reference is a plain pointer with no handle counting it, so the caller must keep it alive
  // at least until the call returns.
  virtual void CreateMfBRepFromNamingReference(QORIMfBRep_var& created, QORNamingReference* reference,
                                               const QORBaseUnknown_var& support) = 0;
  // The conversions that start here make a separate feature of the named kind and take the source
  // in its general type, so the compiler does not check that the source suits that kind. Faces and
  // edges named as functional, and the vertices, take no support; the relimited, border and wire
  // edges do.
  virtual void CreateMfFsurFromMfBRep(QORIMfFsur_var& created, const QORIMfBRep_var& brep) = 0;
  virtual void CreateMfRsurFromMfBRep(QORIMfRsur_var& created, const QORIMfBRep_var& brep,
                                      const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfFedgeFromMfBRep(QORIMfFedge_var& created, const QORIMfBRep_var& brep) = 0;
  virtual void CreateMfRedgeFromMfBRep(QORIMfRedge_var& created, const QORIMfBRep_var& brep,
                                       const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfFvertexFromMfBRep(QORIMfFvertex_var& created, const QORIMfBRep_var& brep) = 0;
  virtual void CreateMfBorderRedgeFromMfBRep(QORIMfBorderRedge_var& created, const QORIMfBRep_var& brep,
                                             const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfBorderFvertexFromMfBRep(QORIMfBorderFvertex_var& created, const QORIMfBRep_var& brep) = 0;
  virtual void CreateMfWireRedgeFromMfBRep(QORIMfWireRedge_var& created, const QORIMfBRep_var& brep,
                                           const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfWireFvertexFromMfBRep(QORIMfWireFvertex_var& created, const QORIMfBRep_var& brep) = 0;
  // Takes its description as three lists, and returns the general type because the operation name
  // does not settle what sort of element results. CreateMfRBRep below has exactly the same
  // parameters, so calling one in place of the other compiles.
  virtual void CreateMfFBRep(QORIMfBRep_var& created, const QORListValQORISpecObject_var& features,
                             const QORListValQORUnicodeString& keys, const QORListValQORISpecObject_var& contexts,
                             const QORBaseUnknown_var& support, const QORIContainer_var& container) = 0;
  virtual void CreateMfRBRep(QORIMfBRep_var& created, const QORListValQORISpecObject_var& features,
                             const QORListValQORUnicodeString& keys, const QORListValQORISpecObject_var& contexts,
                             const QORBaseUnknown_var& support, const QORIContainer_var& container) = 0;
  // Volumes and domains can be made from an access or a label, always with a support argument;
  // there is no short form and no conversion from another B-rep feature for them.
  virtual void CreateMfVolume(QORIMfVolume_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                              const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfVolumeFromLabel(QORIMfVolume_var& created, const QORUnicodeString& label,
                                       const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                       std::uint32_t mode) = 0;
  virtual void CreateMfDomain(QORIMfDomain_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                              const QORBaseUnknown_var& support) = 0;
  virtual void CreateMfDomainFromLabel(QORIMfDomain_var& created, const QORUnicodeString& label,
                                       const QORBaseUnknown_var& support, const QORIContainer_var& container,
                                       std::uint32_t mode) = 0;
  // The edge is passed as a general QORIMfBRep_var, so nothing in the type ensures that it names
  // an edge. The reference is a handle to an object here, not the QORNamingReference pointer of
  // the next operation.
  virtual void CreateMfPointOnEdgeFromReference(QORIMfPointOnEdge_var& created, const QORIMfBRep_var& edge,
                                                const QORBaseUnknown_var& reference) = 0;
  virtual void CreateMfPointOnEdgeFromNamingReference(QORIMfPointOnEdge_var& created, QORNamingReference* reference,
                                                      const QORBaseUnknown_var& support) = 0;
  // The point comes as three separate coordinates, so their order is all that tells them apart.
  virtual void CreateMfPointOnEdgeFromPoint(QORIMfPointOnEdge_var& created, const QORIMfBRep_var& edge, double x,
                                            double y, double z, const QORIContainer_var& container) = 0;
  // Places the point by a ratio instead of coordinates. Integers convert silently to double: a
  // ratio written as 1 / 2 arrives as 0.0, while 1.0 / 2 arrives as 0.5.
  virtual void CreateMfPointOnEdge(QORIMfPointOnEdge_var& created, const QORIMfBRep_var& edge, double ratio,
                                   const QORIContainer_var& container) = 0;
  // The support must be a QORISpecObject_var here, narrower than the QORBaseUnknown_var used for
  // supports elsewhere, and the side is chosen by a string, so a misspelt side is not caught at
  // compile time.
  virtual void CreateMfBoundingPlane(QORIMfBoundingPlane_var& created, const QORISpecObject_var& support,
                                     const QORUnicodeString& side, const QORIContainer_var& container) = 0;
  // The last argument is the super B-rep mode, which QORIMfBRepPriv reads and sets apart from the
  // featurize mode. Both are plain 32-bit unsigned values, so passing one for the other compiles.
  // The overload below leaves this mode out.
  virtual void CreateMfSuperBRepFeature(QORIMfSuperBRepFeature_var& created, const QORIMfBRep_var& brep,
                                        const QORISpecObject_var& propagation, std::uint32_t superBRepMode) = 0;
  virtual void CreateMfSuperBRepFeature(QORIMfSuperBRepFeature_var& created, const QORIMfBRep_var& brep,
                                        const QORISpecObject_var& propagation) = 0;
  // There is no interface for intersection edges among the B-rep kinds, so the result has the
  // general type. QORIMfBRepInternalFactory offers the variant without an access, which leaves the
  // edge empty for its caller to fill.
  virtual void CreateMfIntersectionEdge(QORIMfBRep_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                        const QORBaseUnknown_var& support) = 0;
  // Also returned in the general type, with the same parameters as the intersection edge; just the
  // operation name separates the two.
  virtual void CreateMfInitialEdge(QORIMfBRep_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                   const QORBaseUnknown_var& support) = 0;
};
using QORIMfBRepFactory_var = QORHandle<QORIMfBRepFactory>;
