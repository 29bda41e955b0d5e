// The public decoders: each checks the forms of its arguments and hands them to the modeler's decode entry
// points, a modeler error raised there becoming E_FAIL.

#include "Kivaform/PublicAdapters/QOREZviUseBRepDecodeServices.h"

#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {
// The name under which the service is registered below.
constexpr const char* kServicesObject = "BRepDecodeServices";

/// Runs a decoder that fills the out access; a modeler error is flushed into E_FAIL.
template <class Decode>
HRESULT Decoded(QORIZviUseBRepAccess_var& access, Decode decode) {
  // The conversion to the public interface stays inside the try with the decoding, so a modeler
  // error raised by either one is handled in the same way. Only QORThrown is caught, and any other
  // exception passes through to the caller.
  try {
    const QORIBRepAccess_var found = decode();
    // A decoder that finds nothing is no failure: the access is empty and S_OK is returned, so
    // callers must test both.
    access = found ? As<QORIZviUseBRepAccess>(found) : QORIZviUseBRepAccess_var();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // Emptied again so that E_FAIL never comes with an access.
    access = {};
    return E_FAIL;
  }
  return S_OK;
}

/// Runs a decoder into a list of accesses, appended as public accesses; a modeler error is flushed into E_FAIL.
template <class Decode>
HRESULT DecodedList(QORListValQORIZviUseBRepAccess_var& accesses, Decode decode) {
  // The decoder fills a local list, so when it throws halfway, the caller's list has received
  // nothing.
  QORListValQORBaseUnknown_var found;
  try {
    decode(found);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
  // Runs after the try block, because only a complete decoding is made public.
  QORZvrZNDConversionsServices::ConvertListForZND(found, accesses, 0);
  return S_OK;
}

/// The checks of the forms on a cell in a feature: a cell, then a feature, then a geometrical element.
HRESULT CheckCellInFeature(const QORCell_var& cell, const QORIZviMechanicalFeature_var& feature,
                           QORIGeometricalElement_var& element) {
  // Missing arguments give E_INVALIDARG, while a feature that exists but is not a geometrical
  // element gives E_FAIL. Callers can thus tell an absent argument from one of the wrong kind.
  if (!cell || !feature) return E_INVALIDARG;
  element = As<QORIGeometricalElement>(feature);
  return element ? S_OK : E_FAIL;
}

/// The checks of the forms on a face access: a face, then a face access.
HRESULT CheckFace(const QORIZviUseBRepAccess_var& face, QORIRSur_var& internal) {
  // Uses the same split as the cell check: no face is an invalid argument, and an access that is
  // not a QORIRSur gives E_FAIL.
  if (!face) return E_INVALIDARG;
  internal = As<QORIRSur>(face);
  return internal ? S_OK : E_FAIL;
}

/// A characteristic decoder of a face access, after the checks of the face forms.
template <class Decoder>
HRESULT DecodeOnFace(QORIZviUseBRepAccess_var& access, const QORIZviUseBRepAccess_var& face, Decoder decoder) {
  // The result is cleared before the checks, so a refused argument also leaves an empty access.
  // The out access and the face must be different variables, because clearing a shared one would
  // empty the face before it is checked.
  access = {};
  QORIRSur_var internal;
  if (const HRESULT checked = CheckFace(face, internal); checked != S_OK) return checked;
  // The decoder runs only here, once the internal face is known to exist, and under the error
  // handling of Decoded.
  return Decoded(access, [&] { return decoder(internal); });
}

/// A decoder of a cell in a feature's result, after the checks of the cell forms.
template <class Decoder>
HRESULT DecodeInFeature(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                        const QORIZviMechanicalFeature_var& feature, Decoder decoder) {
  access = {};
  QORIGeometricalElement_var element;
  if (const HRESULT checked = CheckCellInFeature(cell, feature, element); checked != S_OK) return checked;
  // The decoder call is wrapped in a lambda without arguments, the only form that Decoded accepts;
  // its captured references stay valid because Decoded runs it before returning.
  return Decoded(access, [&] { return decoder(cell, element); });
}

/// The supports as the internal accesses the resolution takes; S_FALSE for an empty list.
HRESULT InternalAccesses(const QORListValQORIZviUseBRepAccess_var& supports, QORListValQORBaseUnknown_var& internal) {
  QORListValQORBaseUnknown_var objects;
  // The status describes the conversion of the whole list and is what the method returns. S_FALSE
  // is a success code that FAILED would let through, so callers must compare with S_OK to refuse
  // an empty list.
  const HRESULT status = QORZvrZNDConversionsServices::ConvertListForZND(supports, objects, 0);
  // Objects that do not answer QORIBRepAccess are left out without changing the status, so the
  // internal list can be shorter than the supports.
  for (const QORBaseUnknown_var& object : objects)
    if (const auto access = As<QORIBRepAccess>(object)) internal.Append(access);
  return status;
}
}  // namespace

QOR_REGISTER_SERVICE(QOREZviUseBRepDecodeServicesCreateInstance, QOREZviUseBRepDecodeServices,
                     QORIZviUseBRepDecodeServices, kServicesObject);

// The only cell form that works on a body: no feature is involved, so it makes its own argument
// check and skips the conversion to a geometrical element.
HRESULT QOREZviUseBRepDecodeServices::BRepDecodeCellInBody(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                                                           const QORBody_var& body) {
  access = {};
  if (!cell || !body) return E_INVALIDARG;
  return Decoded(access, [&] { return QORBRepDecodeCellInBody(cell, body); });
}

// Lets the caller choose the decode and select types. The lambda captures them by reference and
// supplies them, since DecodeInFeature passes only the cell and the element.
HRESULT QOREZviUseBRepDecodeServices::BRepDecode(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                                                 const QORIZviMechanicalFeature_var& feature,
                                                 QORMfBRepDecodeType decodeType, QORMfBRepSelectType selectType) {
  return DecodeInFeature(access, cell, feature,
                         [&](const QORCell_var& decoded, const QORIGeometricalElement_var& element) {
                           return QORBRepDecode(decoded, element, decodeType, selectType);
                         });
}

// Leaves the decode and select types to the shorter QORBRepDecode call; argument checks and
// results are otherwise those of the form above.
HRESULT QOREZviUseBRepDecodeServices::BRepDecode(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                                                 const QORIZviMechanicalFeature_var& feature) {
  return DecodeInFeature(access, cell, feature,
                         [&](const QORCell_var& decoded, const QORIGeometricalElement_var& element) {
                           return QORBRepDecode(decoded, element);
                         });
}

// Decodes from a face access alone, with no cell or feature. The typed lambda is needed to pick
// the right QORBRepDecodeAxis among its overloads, because the bare name would be ambiguous as a
// template argument.
HRESULT QOREZviUseBRepDecodeServices::BRepDecodeAxis(QORIZviUseBRepAccess_var& access,
                                                     const QORIZviUseBRepAccess_var& face) {
  return DecodeOnFace(access, face, [](const QORIRSur_var& internal) { return QORBRepDecodeAxis(internal); });
}

// The axis of a cell in a feature follows the cell checks, so a missing cell or feature gives
// E_INVALIDARG where the face form reports a missing face.
HRESULT QOREZviUseBRepDecodeServices::BRepDecodeAxis(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                                                     const QORIZviMechanicalFeature_var& feature) {
  return DecodeInFeature(access, cell, feature,
                         [&](const QORCell_var& decoded, const QORIGeometricalElement_var& element) {
                           return QORBRepDecodeAxis(decoded, element);
                         });
}

HRESULT QOREZviUseBRepDecodeServices::BRepDecodeExtremity(QORIZviUseBRepAccess_var& access,
                                                          const QORIZviUseBRepAccess_var& face) {
  // A face without an extremity to decode gives whatever Decoded makes of the answer: an empty
  // access with S_OK if null, or E_FAIL if a QORThrown is raised.
  return DecodeOnFace(access, face, [](const QORIRSur_var& internal) { return QORBRepDecodeExtremity(internal); });
}

HRESULT QOREZviUseBRepDecodeServices::BRepDecodeExtremity(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                                                          const QORIZviMechanicalFeature_var& feature) {
  // Shares its checks and its clearing of the access with the other cell forms, so a change to
  // DecodeInFeature reaches this one too.
  return DecodeInFeature(access, cell, feature,
                         [&](const QORCell_var& decoded, const QORIGeometricalElement_var& element) {
                           return QORBRepDecodeExtremity(decoded, element);
                         });
}

// The checks in CheckFace only establish that the access is a face; whether it has a planar
// sub-element is left to the decoder.
HRESULT QOREZviUseBRepDecodeServices::BRepDecodePlanarSubElement(QORIZviUseBRepAccess_var& access,
                                                                 const QORIZviUseBRepAccess_var& face) {
  return DecodeOnFace(access, face,
                      [](const QORIRSur_var& internal) { return QORBRepDecodePlanarSubElement(internal); });
}

HRESULT QOREZviUseBRepDecodeServices::BRepDecodePlanarSubElement(QORIZviUseBRepAccess_var& access,
                                                                 const QORCell_var& cell,
                                                                 const QORIZviMechanicalFeature_var& feature) {
  // The cell is checked for presence only; its suitability for this decoding is left to the
  // decoder.
  return DecodeInFeature(access, cell, feature,
                         [&](const QORCell_var& decoded, const QORIGeometricalElement_var& element) {
                           return QORBRepDecodePlanarSubElement(decoded, element);
                         });
}

HRESULT QOREZviUseBRepDecodeServices::BRepDecode(QORListValQORIZviUseBRepAccess_var& accesses,
                                                 const QORUnicodeString& label,
                                                 const QORIZviMechanicalFeature_var& feature) {
  // Only the feature is checked here, and the label goes to the decoder as given. One label can
  // lead to several accesses, hence a list as the result.
  if (!feature) return E_INVALIDARG;
  const auto element = As<QORIGeometricalElement>(feature);
  return DecodedList(accesses, [&](QORListValQORBaseUnknown_var& found) { found = QORBRepDecode(label, element); });
}

HRESULT QOREZviUseBRepDecodeServices::BRepDecode(const QORListValQORIZviUseBRepAccess_var& supports,
                                                 const QORIZviMechanicalFeature_var& feature, int dimension,
                                                 QORListValQORIZviUseBRepAccess_var& accesses) {
  QORListValQORBaseUnknown_var internal;
  // The supports are converted before the feature is tested, but both refusals give the same
  // E_INVALIDARG. An empty support list is refused here too, since its S_FALSE differs from S_OK.
  if (InternalAccesses(supports, internal) != S_OK || !feature) return E_INVALIDARG;
  const auto element = As<QORIGeometricalElement>(feature);
  return DecodedList(accesses,
                     [&](QORListValQORBaseUnknown_var& found) { QORBRepDecode(internal, element, dimension, found); });
}

// Resolves the supports without naming a feature, so the supports and the dimension are all the
// decoder has to work from.
HRESULT QOREZviUseBRepDecodeServices::BRepDecode(const QORListValQORIZviUseBRepAccess_var& supports, int dimension,
                                                 QORListValQORIZviUseBRepAccess_var& accesses) {
  QORListValQORBaseUnknown_var internal;
  // With no supports the status is S_FALSE, which makes the call E_INVALIDARG and not an empty
  // success.
  if (InternalAccesses(supports, internal) != S_OK) return E_INVALIDARG;
  return DecodedList(accesses, [&](QORListValQORBaseUnknown_var& found) { QORBRepDecode(internal, dimension, found); });
}

HRESULT QOREZviUseBRepDecodeServices::BRepDecode(QORListValQORIZviUseBRepAccess_var& accesses,
                                                 const QORListValQORIZviMechanicalFeature_var& features,
                                                 const QORListValQORUnicodeString& keys,
                                                 const QORListValQORIZviMechanicalFeature_var& profiles,
                                                 const QORIZviMechanicalFeature_var& feature) {
  QORListValQORISpecObject_var featureSpecs;
  QORListValQORISpecObject_var profileSpecs;
  // Compared with S_OK and not tested with FAILED, so a conversion that ends in S_FALSE is refused
  // as well. Two features with an empty profile list therefore give E_INVALIDARG.
  if (QORZvrZNDConversionsServices::ConvertListForZND(features, featureSpecs, 0) != S_OK) return E_INVALIDARG;
  if (QORZvrZNDConversionsServices::ConvertListForZND(profiles, profileSpecs, 0) != S_OK) return E_INVALIDARG;
  if (!feature) return E_INVALIDARG;
  const auto element = As<QORIGeometricalElement>(feature);
  // The keys are passed on unchanged beside the converted lists; neither their number nor their
  // content is checked against the features here.
  return DecodedList(accesses, [&](QORListValQORBaseUnknown_var& found) {
    found = QORBRepDecode(featureSpecs, keys, profileSpecs, element);
  });
}
