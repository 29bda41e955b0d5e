// Featurization of a cell access: it chooses the kind of persistent B-rep feature from its element type,
// the B-rep type asked for and the featurize mode, and has the B-rep feature factory of its specification
// container make it. Four families, one per B-rep type: functional, relimited, border and wire.

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

namespace {

/// The breadcrumbs of a family that answers null rather than raise.
struct QuietFamily {
  // Written when CheckValidity fails.
  int invalid;
  const char* invalidText;
  // Written when the access is valid but its container gives no factory.
  int noFactory;
  const char* noFactoryText;
  // Written when the creation ran or was skipped and no feature came out of it.
  int nothing;
  const char* nothingText;
};

constexpr QuietFamily kFunctional{8001, "QORBRepAccessImpl::FeaturizeF Objet de selection invalide",
                                  8002, "QORBRepAccessImpl::FeaturizeF Factory non trouvee",
                                  8005, "QORBRepAccessImpl::FeaturizeF rend rien"};
constexpr QuietFamily kRelimited{8010, "QORBRepAccessImpl::FeaturizeR Objet de selection invalide",
                                 8011, "QORBRepAccessImpl::FeaturizeR Factory non trouvee",
                                 8015, "QORBRepAccessImpl::FeaturizeR rend rien"};

/// Calls one creation operation of the factory and answers what it made as a feature.
template <class Made, class Create>
QORISpecObject_var MadeBy(Create&& create) {
  // The factory operations answer through an output argument whose type differs for each kind of
  // feature; the handle is made here, filled by the call and then converted. The result is null
  // when the made object is not a specification object.
  Made made;
  create(made);
  return As<QORISpecObject>(made);
}

}  // namespace

// The handle is empty when the container does not offer the factory interface. The quiet families
// then leave a breadcrumb and answer null, the border family checks it with QORMfAssume, and the
// wire family relies on the call itself.
QORIMfBRepFactory_var QORBRepAccessImpl::GetBRepFeatureFactory() { return As<QORIMfBRepFactory>(GetSpecContainer()); }

QORMfBRepAccessElementType QORBRepAccessImpl::GetFeaturizeElementType(QORMfBRepType type,
                                                                      const QORBaseUnknown_var& other,
                                                                      std::uint32_t mode) {
  // The element type to make can differ from the access's own, since it depends on the B-rep type,
  // the other object and the mode. The access's own type is used only when the service cannot
  // determine one.
  const QORMfBRepAccessElementType element =
      QORMfBRepUtils::GetFtrBRepElementType(QORIBRepAccess_var(static_cast<QORIBRepAccess*>(this)), type, other, mode);
  return element == MfUndeterminedElement ? GetElementType() : element;
}

bool QORBRepAccessImpl::FeaturizesAsIntersectionEdge(std::uint32_t mode, std::uint32_t featurization) {
  const QORBaseUnknown_var self(static_cast<QORIBRepAccess*>(this));
  QORIREdge_var edge = As<QORIREdge>(self);
  // A border edge is not found by the first query, so it is asked for by its own interface and
  // then handled as an edge.
  if (!edge) edge = QORIREdge_var(As<QORIBorderREdge>(self).Get());
  // Two independent ways lead to an intersection edge: the service accepts the edge for this mode,
  // or the mode holds both the bits of the featurization asked for and those of the functional C1
  // intersection. The second does not depend on the edge.
  return (edge && QORMfIntersectEdgeServices::MayUseIntersectionEdge(edge, mode)) ||
         (HasEveryBit(mode, featurization) && HasEveryBit(mode, MfFeaturizeFunctionalC1Intersection));
}

// Common body of the functional and relimited families: it checks the access and the factory,
// picks one creation by element type and leaves a breadcrumb whenever it answers null. A type
// other than functional is handled as relimited.
QORISpecObject_var QORBRepAccessImpl::FeaturizeQuietly(QORMfBRepType type, const QORBaseUnknown_var& other,
                                                       std::uint32_t mode) {
  const QuietFamily& family = type == MfFunctionalBRepType ? kFunctional : kRelimited;
  const QORIMfBRepFactory_var factory = GetBRepFeatureFactory();
  // Validity is tested before the factory, so an invalid functional access without a factory
  // leaves 8001 and not 8002.
  if (!CheckValidity()) {
    QORSysBftier(family.invalid, family.invalidText, 0);
    return {};
  }
  if (!factory) {
    QORSysBftier(family.noFactory, family.noFactoryText, 0);
    return {};
  }
  const QORIBRepAccess_var self(static_cast<QORIBRepAccess*>(this));
  const bool functional = type == MfFunctionalBRepType;
  const std::uint32_t featurization = functional ? MfFunctionalFeaturization : MfRelimitedFeaturization;
  QORISpecObject_var made;
  switch (GetFeaturizeElementType(type, other, mode)) {
    case MfRSurElement:
      made = functional ? MadeBy<QORIMfFsur_var>([&](auto& out) { factory->CreateMfFsur(out, self, mode, other); })
                        : MadeBy<QORIMfRsur_var>([&](auto& out) { factory->CreateMfRsur(out, self, mode, other); });
      break;
    case MfREdgeElement:
      // The order sets the priority: the initial edge first, then the intersection edge, and only
      // then the plain edge of the family. A mode that asks for both initial and intersection
      // gives the initial edge.
      if (HasEveryBit(mode, MfFeaturizeInitial))
        made = MadeBy<QORIMfBRep_var>([&](auto& out) { factory->CreateMfInitialEdge(out, self, mode, other); });
      else if (FeaturizesAsIntersectionEdge(mode, featurization))
        made = MadeBy<QORIMfBRep_var>([&](auto& out) { factory->CreateMfIntersectionEdge(out, self, mode, other); });
      else if (functional)
        made = MadeBy<QORIMfFedge_var>([&](auto& out) { factory->CreateMfFedge(out, self, mode, other); });
      else
        made = MadeBy<QORIMfRedge_var>([&](auto& out) { factory->CreateMfRedge(out, self, mode, other); });
      break;
    case MfBorderREdgeElement:
      // A border edge can become an intersection edge too, but it has no initial form here; the
      // MfFeaturizeInitial bits do not change which creation is called.
      if (FeaturizesAsIntersectionEdge(mode, featurization))
        made = MadeBy<QORIMfBRep_var>([&](auto& out) { factory->CreateMfIntersectionEdge(out, self, mode, other); });
      else
        made = MadeBy<QORIMfBorderRedge_var>([&](auto& out) { factory->CreateMfBorderRedge(out, self, mode, other); });
      break;
    // From here to the wire vertex both families call the same creation; what tells them apart is
    // the mode handed to the factory.
    case MfFVertexElement:
      made = MadeBy<QORIMfFvertex_var>([&](auto& out) { factory->CreateMfFvertex(out, self, mode, other); });
      break;
    case MfBorderFVertexElement:
      made =
          MadeBy<QORIMfBorderFvertex_var>([&](auto& out) { factory->CreateMfBorderFvertex(out, self, mode, other); });
      break;
    case MfWireREdgeElement:
      made = MadeBy<QORIMfWireRedge_var>([&](auto& out) { factory->CreateMfWireRedge(out, self, mode, other); });
      break;
    case MfWireFVertexElement:
      made = MadeBy<QORIMfWireFvertex_var>([&](auto& out) { factory->CreateMfWireFvertex(out, self, mode, other); });
      break;
    case MfVolumeElement:
      // Volumes and domains exist only as relimited features. Asked for as functional, they leave
      // the result null and end with breadcrumb 8005.
      if (!functional)
        made = MadeBy<QORIMfVolume_var>([&](auto& out) { factory->CreateMfVolume(out, self, mode, other); });
      break;
    case MfDomainElement:
      if (!functional)
        made = MadeBy<QORIMfDomain_var>([&](auto& out) { factory->CreateMfDomain(out, self, mode, other); });
      break;
    default:
      break;
  }
  // Covers an element type without a case as well as a creation that gave nothing; the breadcrumb
  // does not tell the two apart.
  if (!made) QORSysBftier(family.nothing, family.nothingText, 0);
  return made;
}

// Both numbers are ignored; the call is the same as the one without arguments.
QORISpecObject_var QORBRepAccessImpl::FeaturizeF(int, int) { return FeaturizeF(); }

QORISpecObject_var QORBRepAccessImpl::FeaturizeF(std::uint32_t mode) {
  return FeaturizeQuietly(MfFunctionalBRepType, {}, mode);
}

// Without a mode the functional family uses MfNoDuplicateFeature, as the other three families do.
QORISpecObject_var QORBRepAccessImpl::FeaturizeF() { return FeaturizeF(MfNoDuplicateFeature); }

// Only the number is ignored here; the other object is passed on.
QORISpecObject_var QORBRepAccessImpl::FeaturizeR(int, const QORBaseUnknown_var& other) { return FeaturizeR(other); }

QORISpecObject_var QORBRepAccessImpl::FeaturizeR(int, int) { return FeaturizeR(); }

QORISpecObject_var QORBRepAccessImpl::FeaturizeR(const QORBaseUnknown_var& other, std::uint32_t mode) {
  return FeaturizeQuietly(MfRelimitedBRepType, other, mode);
}

QORISpecObject_var QORBRepAccessImpl::FeaturizeR(const QORBaseUnknown_var& other) {
  // A container passed as the other object only leaves a breadcrumb; the featurization still runs
  // with it.
  if (As<QORIContainer>(other)) QORSysBftier(1692, "QORBRepAccessImpl::FeaturizeR Error You need to migrate", 0);
  return FeaturizeR(other, MfNoDuplicateFeature);
}

// The empty handle means there is no other object, and it reaches both the choice of element type
// and the factory that way.
QORISpecObject_var QORBRepAccessImpl::FeaturizeR(std::uint32_t mode) { return FeaturizeR(QORBaseUnknown_var(), mode); }

QORISpecObject_var QORBRepAccessImpl::FeaturizeR() { return FeaturizeR(MfNoDuplicateFeature); }

// Used by the border and wire families, which raise on an invalid access where the quiet families
// leave a breadcrumb and answer null. Callers of those two must be ready for the exception.
void QORBRepAccessImpl::RaiseUnlessValidToFeaturize() {
  if (!CheckValidity())
    QORMfRaise<QORMfErrInvalidBRepObject>(QORRaiseSite::General, __FILE__, __LINE__,
                                          QORUnicodeString(L"Selecting Object is Invalid"));
}

// An element that is neither a border edge nor a border vertex gives null with no breadcrumb, so
// null here means "not a border element" or "nothing made". There is no intersection edge in this
// family, whatever the mode.
QORISpecObject_var QORBRepAccessImpl::FeaturizeBorder(const QORBaseUnknown_var& other, std::uint32_t mode) {
  RaiseUnlessValidToFeaturize();
  const QORIMfBRepFactory_var factory = GetBRepFeatureFactory();
  QORMfAssume(static_cast<bool>(factory), "!!factory");
  const QORIBRepAccess_var self(static_cast<QORIBRepAccess*>(this));
  switch (GetFeaturizeElementType(MfBorderBRepType, other, mode)) {
    case MfBorderREdgeElement:
      return MadeBy<QORIMfBorderRedge_var>([&](auto& out) { factory->CreateMfBorderRedge(out, self, mode, other); });
    case MfBorderFVertexElement:
      return MadeBy<QORIMfBorderFvertex_var>(
          [&](auto& out) { factory->CreateMfBorderFvertex(out, self, mode, other); });
    default:
      return {};
  }
}

// The number is ignored and the other object kept, as in the matching overloads of the relimited
// and wire families.
QORISpecObject_var QORBRepAccessImpl::FeaturizeBorder(int, const QORBaseUnknown_var& other) {
  return FeaturizeBorder(other);
}

QORISpecObject_var QORBRepAccessImpl::FeaturizeBorder(int, int) { return FeaturizeBorder(); }

QORISpecObject_var QORBRepAccessImpl::FeaturizeBorder(const QORBaseUnknown_var& other) {
  return FeaturizeBorder(other, MfNoDuplicateFeature);
}

// Every border overload ends in the one taking an object and a mode, so a change of behaviour
// belongs there.
QORISpecObject_var QORBRepAccessImpl::FeaturizeBorder(std::uint32_t mode) {
  return FeaturizeBorder(QORBaseUnknown_var(), mode);
}

QORISpecObject_var QORBRepAccessImpl::FeaturizeBorder() { return FeaturizeBorder(MfNoDuplicateFeature); }

QORISpecObject_var QORBRepAccessImpl::FeaturizeWire(const QORBaseUnknown_var& other, std::uint32_t mode) {
  RaiseUnlessValidToFeaturize();
  const QORIBRepAccess_var self(static_cast<QORIBRepAccess*>(this));
  // The element type is found before the factory is fetched, and the factory is used only in the
  // two wire cases. Another element therefore gives null even when there is no factory.
  const QORMfBRepAccessElementType element = GetFeaturizeElementType(MfWireBRepType, other, mode);
  // Without a factory the call through its empty handle raises.
  const QORIMfBRepFactory_var factory = GetBRepFeatureFactory();
  switch (element) {
    case MfWireREdgeElement:
      return MadeBy<QORIMfWireRedge_var>([&](auto& out) { factory->CreateMfWireRedge(out, self, mode, other); });
    case MfWireFVertexElement:
      return MadeBy<QORIMfWireFvertex_var>([&](auto& out) { factory->CreateMfWireFvertex(out, self, mode, other); });
    default:
      return {};
  }
}

QORISpecObject_var QORBRepAccessImpl::FeaturizeWire(int, const QORBaseUnknown_var& other) {
  return FeaturizeWire(other);
}

QORISpecObject_var QORBRepAccessImpl::FeaturizeWire(int, int) { return FeaturizeWire(); }

// The default mode is added here, so that the overloads without a mode share it.
QORISpecObject_var QORBRepAccessImpl::FeaturizeWire(const QORBaseUnknown_var& other) {
  return FeaturizeWire(other, MfNoDuplicateFeature);
}

QORISpecObject_var QORBRepAccessImpl::FeaturizeWire(std::uint32_t mode) {
  return FeaturizeWire(QORBaseUnknown_var(), mode);
}

QORISpecObject_var QORBRepAccessImpl::FeaturizeWire() { return FeaturizeWire(MfNoDuplicateFeature); }

// The four reserved operations do nothing and answer null, without checking the access or leaving
// a breadcrumb.
QORISpecObject_var QORBRepAccessImpl::FeaturizeReserved1() { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeReserved2() { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeReserved3() { return {}; }

QORISpecObject_var QORBRepAccessImpl::FeaturizeReserved4() { return {}; }
