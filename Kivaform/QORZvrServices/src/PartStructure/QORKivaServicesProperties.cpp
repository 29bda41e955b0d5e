// The graphic properties of a face access, written without the duplicate check of the visualization.

#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"

namespace {

/// The implementation class of face accesses: only their properties are written here.
constexpr const char* kFaceAccessClass = "QORRSurImpl";

/// Switches the duplicate check off for as long as it lives, and on again after, whatever the write does.
struct DuplicateCheckOff {
  DuplicateCheckOff() { QORMfVisuModes::SetCheckForDuplicates(0); }
  ~DuplicateCheckOff() { QORMfVisuModes::SetCheckForDuplicates(1); }
  DuplicateCheckOff(const DuplicateCheckOff&) = delete;
  DuplicateCheckOff& operator=(const DuplicateCheckOff&) = delete;
};

}  // namespace

HRESULT QORKivaServices::SetPropertiesAttWithoutCheck(const QORIVisProperties* properties,
                                                      QORVisPropertiesValues& values, QORVisPropertyType type,
                                                      int geometryType, unsigned int index, int option) {
  // The write changes the face's properties, which the interface only gives access to.
  auto* writable = const_cast<QORIVisProperties*>(properties);
  if (!writable) return E_FAIL;
  if (ImplementationClass(writable) != kFaceAccessClass) return E_FAIL;
  const DuplicateCheckOff unchecked;
  const HRESULT written =
      writable->SetPropertiesAtt(values, type, static_cast<QORVisGeomType>(geometryType), index, option);
  return FAILED(written) ? written : S_OK;
}
