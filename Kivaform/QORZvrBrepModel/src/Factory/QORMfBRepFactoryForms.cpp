// The access and label forms of the B-rep feature factory, one kind of plain B-rep feature each: the kind
// fixes the start-up, the B-rep type and the rule that finds the support.

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"

namespace {

using Rule = QORMfBRepKind::SupportRule;

// The fields are start-up, B-rep type and support rule, in that order. The rule sends the support
// search to GetFeatureSupport or GetResultSupport. A functional face and a relimited face thus
// differ in three values, while the code that makes them is the same.
constexpr QORMfBRepKind kFsur{MfFSUR, MfFunctionalBRepType, Rule::Feature};
constexpr QORMfBRepKind kRsur{MfRSUR, MfRelimitedBRepType, Rule::Result};
constexpr QORMfBRepKind kFedge{MfFEDGE, MfFunctionalBRepType, Rule::Feature};
constexpr QORMfBRepKind kRedge{MfREDGE, MfRelimitedBRepType, Rule::Result};
// Plain vertices have a functional row only. This agrees with CreateMfRBRep, which refuses the
// vertex dimension.
constexpr QORMfBRepKind kFvertex{MfFVERTEX, MfFunctionalBRepType, Rule::Feature};
// Border and wire kinds use one B-rep type for vertex and edge alike. The B-rep type alone
// therefore does not tell which support rule applies: the vertex takes the feature rule, the edge
// the result rule.
constexpr QORMfBRepKind kBorderFvertex{MfBORDERFVERTEX, MfBorderBRepType, Rule::Feature};
constexpr QORMfBRepKind kBorderRedge{MfBORDERREDGE, MfBorderBRepType, Rule::Result};
constexpr QORMfBRepKind kWireFvertex{MfWIREFVERTEX, MfWireBRepType, Rule::Feature};
constexpr QORMfBRepKind kWireRedge{MfWIREREDGE, MfWireBRepType, Rule::Result};
// Domain and volume share the relimited type and the result rule, and only the start-up tells them
// apart.
constexpr QORMfBRepKind kDomain{MfDOMAIN, MfRelimitedBRepType, Rule::Result};
constexpr QORMfBRepKind kVolume{MfVOLUME, MfRelimitedBRepType, Rule::Result};

}  // namespace

// The single place where the support rule is read. Every rule other than Rule::Feature goes to
// GetResultSupport, so a new rule value needs its own branch here.
QORBaseUnknown_var QORMfBRepFactory::SupportOf(const QORMfBRepKind& kind, const QORIBRepAccess_var& access,
                                               const QORBaseUnknown_var& support, std::uint32_t mode) {
  return kind.supportRule == Rule::Feature ? GetFeatureSupport(access, support, mode)
                                           : GetResultSupport(access, support, mode);
}

// Common path of the access forms: find the support by the rule of the kind, make a general B-rep
// feature, then convert it to the interface the caller asked for. The template is defined in this
// source file, so a method that needs it for a new kind belongs here too.
template <class Result>
void QORMfBRepFactory::CreateFromAccess(QORHandle<Result>& created, const QORMfBRepKind& kind,
                                        const QORIBRepAccess_var& access, std::uint32_t mode,
                                        const QORBaseUnknown_var& support) {
  created = {};
  // The support is found before the feature is made, so an error raised by the search comes before
  // any creation. The caller's support is an input to the rule and may be replaced by what the
  // rule returns.
  const QORBaseUnknown_var found = SupportOf(kind, access, support, mode);
  QORIMfBRep_var brep;
  CreateMfBRepFromAccess(brep, access, kind.startUp, kind.brepType, mode, found);
  // If the feature made does not carry the Result interface, the handle stays empty. The same
  // holds when nothing was made, so callers test the handle.
  created = As<Result>(brep);
}

// Label counterpart of CreateFromAccess. The extended label stands in place of the geometric
// access as the description of the cell.
template <class Result>
void QORMfBRepFactory::CreateFromLabel(QORHandle<Result>& created, const QORMfBRepKind& kind,
                                       const QORUnicodeString& label, const QORBaseUnknown_var& support,
                                       std::uint32_t mode) {
  created = {};
  // There is no access to derive a support from, so an empty one is passed. The rule has only the
  // caller's support and the mode to work with, which is why the extended label creators try to
  // choose a support beforehand.
  const QORBaseUnknown_var found = SupportOf(kind, QORIBRepAccess_var(), support, mode);
  QORIMfBRep_var brep;
  // Labels that come through here are marked with the current B-rep version. A label read from a
  // naming reference carries its own version and goes to CreateMfBRepFromLabel directly.
  CreateMfBRepFromLabel(brep, label, kind.startUp, kind.brepType, mode, found, MFBRepVersion_CURRENT);
  created = As<Result>(brep);
}

// ---- Faces ------------------------------------------------------------------------------------------------

void QORMfBRepFactory::CreateMfFsur(QORIMfFsur_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                    const QORBaseUnknown_var& support) {
  CreateFromAccess(created, kFsur, access, mode, support);
}

// The container parameter has no name because it is not used: a container passed by the extended
// label creators has no influence on the face made.
void QORMfBRepFactory::CreateMfFsurFromLabel(QORIMfFsur_var& created, const QORUnicodeString& label,
                                             const QORBaseUnknown_var& support, const QORIContainer_var&,
                                             std::uint32_t mode) {
  CreateFromLabel(created, kFsur, label, support, mode);
}

// The typed empty handle selects the overload that takes a support. The feature rule then looks
// for one from the access.
void QORMfBRepFactory::CreateMfFsur(QORIMfFsur_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) {
  CreateMfFsur(created, access, mode, QORBaseUnknown_var());
}

// Here the mode comes before the support. The other access overload has them in reverse order plus
// a container, so the order of the arguments decides which one is called.
void QORMfBRepFactory::CreateMfRsur(QORIMfRsur_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                    const QORBaseUnknown_var& support) {
  CreateFromAccess(created, kRsur, access, mode, support);
}

// Fills a general B-rep feature handle and not a QORIMfRsur one. A caller that needs the face
// interface converts the result, as CreateMfRsurFromProfileElement does.
void QORMfBRepFactory::CreateMfRsurFromLabel(QORIMfBRepFeature_var& created, const QORUnicodeString& label,
                                             const QORBaseUnknown_var& support, const QORIContainer_var&,
                                             std::uint32_t mode) {
  CreateFromLabel(created, kRsur, label, support, mode);
}

// Applies the result rule itself and then calls the overload above, whose common path applies the
// rule again to the support just found. The rule therefore has to accept its own result as input.
void QORMfBRepFactory::CreateMfRsur(QORIMfRsur_var& created, const QORIBRepAccess_var& access,
                                    const QORBaseUnknown_var& support, const QORIContainer_var&, std::uint32_t mode) {
  created = {};
  CreateMfRsur(created, access, mode, GetResultSupport(access, support, mode));
}

// ---- Edges ------------------------------------------------------------------------------------------------

void QORMfBRepFactory::CreateMfFedge(QORIMfFedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                     const QORBaseUnknown_var& support) {
  // Same path as the functional face; the kind alone makes it an edge. The access is not tested
  // here for being an edge.
  CreateFromAccess(created, kFedge, access, mode, support);
}

void QORMfBRepFactory::CreateMfFedgeFromLabel(QORIMfFedge_var& created, const QORUnicodeString& label,
                                              const QORBaseUnknown_var& support, const QORIContainer_var&,
                                              std::uint32_t mode) {
  CreateFromLabel(created, kFedge, label, support, mode);
}

// Without a support from the caller, the feature rule works from the access and the mode alone.
void QORMfBRepFactory::CreateMfFedge(QORIMfFedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) {
  CreateMfFedge(created, access, mode, QORBaseUnknown_var());
}

void QORMfBRepFactory::CreateMfRedge(QORIMfRedge_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                     const QORBaseUnknown_var& support) {
  CreateFromAccess(created, kRedge, access, mode, support);
}

// As for the relimited face, the result is a general B-rep feature handle, so that CreateMfRBRep
// can use one local handle for both of its cases.
void QORMfBRepFactory::CreateMfRedgeFromLabel(QORIMfBRepFeature_var& created, const QORUnicodeString& label,
                                              const QORBaseUnknown_var& support, const QORIContainer_var&,
                                              std::uint32_t mode) {
  CreateFromLabel(created, kRedge, label, support, mode);
}

void QORMfBRepFactory::CreateMfRedge(QORIMfRedge_var& created, const QORIBRepAccess_var& access,
                                     const QORBaseUnknown_var& support, const QORIContainer_var&, std::uint32_t mode) {
  // Emptied here as well as in the common path, because GetResultSupport runs before that path is
  // entered and may raise.
  created = {};
  CreateMfRedge(created, access, mode, GetResultSupport(access, support, mode));
}

// ---- Vertices ---------------------------------------------------------------------------------------------

void QORMfBRepFactory::CreateMfFvertex(QORIMfFvertex_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                       const QORBaseUnknown_var& support) {
  CreateFromAccess(created, kFvertex, access, mode, support);
}

// The feature rule receives whatever support the caller has. CreateMfFBRep passes an empty one
// when its lists hold too few features to choose from.
void QORMfBRepFactory::CreateMfFvertexFromLabel(QORIMfFvertex_var& created, const QORUnicodeString& label,
                                                const QORBaseUnknown_var& support, const QORIContainer_var&,
                                                std::uint32_t mode) {
  CreateFromLabel(created, kFvertex, label, support, mode);
}

// Leaves the support open; the common path then searches for it from the access.
void QORMfBRepFactory::CreateMfFvertex(QORIMfFvertex_var& created, const QORIBRepAccess_var& access,
                                       std::uint32_t mode) {
  CreateMfFvertex(created, access, mode, QORBaseUnknown_var());
}

// ---- Border and wire elements -----------------------------------------------------------------------------

void QORMfBRepFactory::CreateMfBorderFvertex(QORIMfBorderFvertex_var& created, const QORIBRepAccess_var& access,
                                             std::uint32_t mode, const QORBaseUnknown_var& support) {
  // A border vertex follows the feature rule although its B-rep type is the border one, so its
  // support is searched for in the same way as that of a plain vertex.
  CreateFromAccess(created, kBorderFvertex, access, mode, support);
}

void QORMfBRepFactory::CreateMfBorderFvertexFromLabel(QORIMfBorderFvertex_var& created, const QORUnicodeString& label,
                                                      const QORBaseUnknown_var& support, const QORIContainer_var&,
                                                      std::uint32_t mode) {
  CreateFromLabel(created, kBorderFvertex, label, support, mode);
}

// Forwards with an empty support, like the short form of the plain vertex.
void QORMfBRepFactory::CreateMfBorderFvertex(QORIMfBorderFvertex_var& created, const QORIBRepAccess_var& access,
                                             std::uint32_t mode) {
  CreateMfBorderFvertex(created, access, mode, QORBaseUnknown_var());
}

void QORMfBRepFactory::CreateMfWireFvertex(QORIMfWireFvertex_var& created, const QORIBRepAccess_var& access,
                                           std::uint32_t mode, const QORBaseUnknown_var& support) {
  // Differs from the border vertex only in the row passed, which gives another start-up and B-rep
  // type, and in the interface the result is converted to.
  CreateFromAccess(created, kWireFvertex, access, mode, support);
}

void QORMfBRepFactory::CreateMfWireFvertexFromLabel(QORIMfWireFvertex_var& created, const QORUnicodeString& label,
                                                    const QORBaseUnknown_var& support, const QORIContainer_var&,
                                                    std::uint32_t mode) {
  CreateFromLabel(created, kWireFvertex, label, support, mode);
}

void QORMfBRepFactory::CreateMfWireFvertex(QORIMfWireFvertex_var& created, const QORIBRepAccess_var& access,
                                           std::uint32_t mode) {
  CreateMfWireFvertex(created, access, mode, QORBaseUnknown_var());
}

// Unlike the border vertex, the border edge uses the result rule. Its label form uses the same
// row, so both ways of making it agree on the support.
void QORMfBRepFactory::CreateMfBorderRedge(QORIMfBorderRedge_var& created, const QORIBRepAccess_var& access,
                                           std::uint32_t mode, const QORBaseUnknown_var& support) {
  CreateFromAccess(created, kBorderRedge, access, mode, support);
}

void QORMfBRepFactory::CreateMfBorderRedgeFromLabel(QORIMfBorderRedge_var& created, const QORUnicodeString& label,
                                                    const QORBaseUnknown_var& support, const QORIContainer_var&,
                                                    std::uint32_t mode) {
  CreateFromLabel(created, kBorderRedge, label, support, mode);
}

// Differs from the overload above only in the order of support and mode. This order finds the
// support first and then forwards, so the two forms are not to be merged by reordering arguments
// alone.
void QORMfBRepFactory::CreateMfBorderRedge(QORIMfBorderRedge_var& created, const QORIBRepAccess_var& access,
                                           const QORBaseUnknown_var& support, std::uint32_t mode) {
  created = {};
  CreateMfBorderRedge(created, access, mode, GetResultSupport(access, support, mode));
}

void QORMfBRepFactory::CreateMfWireRedge(QORIMfWireRedge_var& created, const QORIBRepAccess_var& access,
                                         std::uint32_t mode, const QORBaseUnknown_var& support) {
  CreateFromAccess(created, kWireRedge, access, mode, support);
}

void QORMfBRepFactory::CreateMfWireRedgeFromLabel(QORIMfWireRedge_var& created, const QORUnicodeString& label,
                                                  const QORBaseUnknown_var& support, const QORIContainer_var&,
                                                  std::uint32_t mode) {
  CreateFromLabel(created, kWireRedge, label, support, mode);
}

// Same arrangement as for the border edge: support before mode means that the result rule is
// applied here, before the common path applies it once more.
void QORMfBRepFactory::CreateMfWireRedge(QORIMfWireRedge_var& created, const QORIBRepAccess_var& access,
                                         const QORBaseUnknown_var& support, std::uint32_t mode) {
  created = {};
  CreateMfWireRedge(created, access, mode, GetResultSupport(access, support, mode));
}

// ---- Volumes and domains ----------------------------------------------------------------------------------

void QORMfBRepFactory::CreateMfVolume(QORIMfVolume_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                      const QORBaseUnknown_var& support) {
  // Volumes and domains are offered with an explicit support argument only. A caller without one
  // passes an empty handle and leaves the search to the result rule.
  CreateFromAccess(created, kVolume, access, mode, support);
}

void QORMfBRepFactory::CreateMfVolumeFromLabel(QORIMfVolume_var& created, const QORUnicodeString& label,
                                               const QORBaseUnknown_var& support, const QORIContainer_var&,
                                               std::uint32_t mode) {
  CreateFromLabel(created, kVolume, label, support, mode);
}

void QORMfBRepFactory::CreateMfDomain(QORIMfDomain_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                      const QORBaseUnknown_var& support) {
  CreateFromAccess(created, kDomain, access, mode, support);
}

// The caller gets the domain interface directly, not the general handle of the relimited face and
// edge label forms. An empty handle means that no feature with that interface was made.
void QORMfBRepFactory::CreateMfDomainFromLabel(QORIMfDomain_var& created, const QORUnicodeString& label,
                                               const QORBaseUnknown_var& support, const QORIContainer_var&,
                                               std::uint32_t mode) {
  CreateFromLabel(created, kDomain, label, support, mode);
}
