// The export of the representation of a part or shape document to a VRML file.

#include "Kivaform/QORPartArchi/QORPartWrl.h"

#include <filesystem>

#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORTessellation.h"

QOR_REGISTER(QORPartWrl)
    .Kind(4)
    .Base("QORZvrExportTypeManager")
    .Extends("QORPart_wrl", "QORShape_wrl")
    .Answers<QORIExportTypeManager>();

namespace {

/// Asks for every level of the part's representation.
constexpr int kEveryLevel = 2;
/// Replaces the target file.
constexpr int kReplace = 1;

}  // namespace

HRESULT QORPartWrl::ExportDocument(QORDocument* document, QORUnicodeString target) {
  if (!document) return E_FAIL;
  const QORISpecObject_var part = PartOfContainer(document->Container("QORPrtCont"));
  const HRESULT result = part ? WriteRepresentation(part, target) : E_FAIL;
  // An export always leaves a file, if only an empty scene.
  std::error_code error;
  if (!std::filesystem::exists(target.ConvertToChar(), error))
    QORWriteVrml({}, nullptr, kReplace, target.ConvertToChar().c_str());
  return result;
}

HRESULT QORPartWrl::WriteRepresentation(const QORISpecObject_var& part, const QORUnicodeString& target) {
  const auto visu = As<QORIZviExportVisu>(part);
  if (!visu || FAILED(visu->PrepareExport(kEveryLevel))) return E_FAIL;
  HRESULT result = E_FAIL;
  if (const QORRep_var root = visu->GetRootRep()) {
    // A batch session has no window whose viewer would title the scene.
    QORList<QORRep*> representations;
    representations.Append(root.Get());
    result = QORWriteVrml(representations, nullptr, kReplace, target.ConvertToChar().c_str()) == 0 ? S_OK : E_FAIL;
  }
  visu->EndExport();
  return result;
}
