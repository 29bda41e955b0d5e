// The public featurization of a B-rep access or a B-rep feature into a persistent B-rep feature of the part,
// with the choice of its kind.

#include "Kivaform/PublicAdapters/QOREZviUseFeaturize.h"

#include "Host/Modeler/BRepAccess/QORIZviUseBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

QOR_REGISTER(QOREZviUseFeaturize)
    .Kind(4)
    .Component("Kivaform")
    .Extends("QORAxisImpl", "QORExtremityImpl", "QORPlanarSubElementImpl", "QORBorderFVertexImpl", "QORBorderREdgeImpl",
             "QORFVertexImpl", "QORREdgeImpl", "QORRSurImpl", "QORWireFVertexImpl", "QORWireREdgeImpl", MfAXIS,
             MfBORDERFVERTEX, MfBORDERREDGE, MfEXTREMITY, MfFEDGE, MfFSUR, MfFVERTEX, MfIntersectionEdge,
             MfPLANARSUBELEMENT, MfREDGE, MfRSUR, MfVOLUME, MfWIREFVERTEX, MfWIREREDGE, MfInitialEdge)
    .Answers<QORIZviUseFeaturize>();

namespace {
// The overloads below share this trail, so the code tells which step failed: 1000 no featurizer,
// 1100 no B-rep interface, 2000 or 3000 no usable limitation, 4000 the featurizing call itself,
// 5000 a result without the public interface.
constexpr QORTrail kTrail{"QOREZviUseFeaturize::Featurize"};
}  // namespace

// Runs one featurizing call and hands its result out as the public interface. A result that does
// not answer that interface is a failure, even when the call itself succeeded.
template <class Work>
HRESULT QOREZviUseFeaturize::Give(QORIZviUseMfBRep_var& feature, Work&& work) {
  feature = {};
  QORISpecObject_var made;
  const HRESULT status = kTrail.Guard(4000, [&] {
    made = work();
    return S_OK;
  });
  if (FAILED(status)) return status;
  feature = As<QORIZviUseMfBRep>(made);
  return feature ? S_OK : kTrail.Fail(5000);
}

// Replaces the automatic kind by the B-rep's own limitation type and leaves an explicit kind as it
// is. Answers 0, or the code to fail with. The object must answer QORIZviUseBRep, which is used
// here without a test; Featurize tests it first.
int QOREZviUseFeaturize::ChooseKind(int& kind) {
  if (kind != ZviAutomaticFeaturization) return 0;
  int limitation = ZviUndeterminedLimitation;
  if (FAILED(As<QORIZviUseBRep>(Identity())->GetBRepLimitationType(limitation))) return 2000;
  if (limitation == ZviUndeterminedLimitation) return 3000;
  // The limitation value is taken over as a kind, so the two sets of constants must keep matching
  // values.
  kind = limitation;
  return 0;
}

HRESULT QOREZviUseFeaturize::Featurize(QORIZviUseMfBRep_var& feature, std::uint32_t mode,
                                       const QORBaseUnknown_var& context) {
  feature = {};
  const auto featurize = As<QORIFeaturize>(Identity());
  if (!featurize) return kTrail.Fail(1000);
  return Give(feature, [&] { return featurize->FeaturizeR(context, mode); });
}

HRESULT QOREZviUseFeaturize::Featurize(QORIZviUseMfBRep_var& feature, const QORBaseUnknown_var& context) {
  return Featurize(feature, MfNoDuplicateFeature, context);
}

HRESULT QOREZviUseFeaturize::Featurize(QORIZviUseMfBRep_var& feature, std::uint32_t mode, int kind) {
  feature = {};
  const auto featurize = As<QORIFeaturize>(Identity());
  if (!featurize) return kTrail.Fail(1000);
  if (!As<QORIZviUseBRep>(Identity())) return kTrail.Fail(1100);
  if (const int code = ChooseKind(kind)) return kTrail.Fail(code);
  // Only the relimited kind goes to FeaturizeR; each other value that ChooseKind lets through goes
  // to FeaturizeF.
  if (kind == ZviRelimitedFeaturization) return Give(feature, [&] { return featurize->FeaturizeR(mode); });
  return Give(feature, [&] { return featurize->FeaturizeF(mode); });
}

HRESULT QOREZviUseFeaturize::Featurize(QORIZviUseMfBRep_var& feature, int kind) {
  return Featurize(feature, MfNoDuplicateFeature, kind);
}
