#pragma once
// Readers of stored records for tests that damage them: a visu-body container of the five-list layout, and the
// records of a B-rep mode container read into a part document shown from its B-rep data and asked about every
// tool and feature they list.

#include <cstring>
#include <vector>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIStream.h"
#include "Host/Modeler/Delegation/QORIBRepModeCont.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Runtime/QORSession.h"

namespace QORTestSupport {

/// A visu-body container whose document stored the flags of the five-list layout.
inline QORContainer_var VisuBodyContainerOfFiveLists() {
  QORContainer_var container = QORMake<QORContainer>("QORSeeBodyCont");
  QORListValQORUnicodeString flags;
  flags.Append(QORUnicodeString(L"SeeBodyCont LumoR10"));
  container->SetStoredProjectFlags(flags);
  return container;
}

/// The streams of B-rep mode containers reported invalid so far: such a stream is read as far as its head and
/// reported, not refused.
inline int InvalidBRepModeStreams() {
  int count = 0;
  for (const QORError_var& report : QORSession::GetPtrSession()->GetReports())
    count += std::strcmp(report->GetMsgId(), "MfWarningInvalidBRepModeCont") == 0 ? 1 : 0;
  return count;
}

/// Reads the records of a B-rep mode container into a new part document shown from its B-rep data, asks the
/// container about every tool and feature it lists, and closes the document: false when the stream was
/// reported invalid.
inline bool ReadBRepModeRecords(const std::vector<std::uint8_t>& bytes) {
  QORDocument_var document;
  QORDocumentServices::New("QORPart", document);
  As<QORIMfLoadMode>(document)->SetLoadMode(QORIMfLoadMode::Visualization);
  const QORBaseUnknown_var container = document->Container("QORBRepModeContainer");
  const int before = InvalidBRepModeStreams();
  const QORStreamArea area(bytes);
  As<QORIStream>(container)->Read(&area);
  const QORIBRepModeCont_var records = As<QORIBRepModeCont>(container);
  QORRawCollint tools, features, infos;
  records->ListTools(tools);
  records->ListFeatures(features);
  records->GetContainerInfos(infos);
  int out = 0, axis = 0;
  for (const int tool : tools) {
    records->GetToolStamp(tool, out);
    records->GetFatherTool(tool, out);
    records->GetRootTool(tool, out);
    for (const int selector : {1, 2}) {
      records->GetToolResult(tool, selector, out);
      records->GetToolResultOut(tool, selector, out);
      records->GetToolLastChild(tool, selector, out);
    }
  }
  for (const int feature : features) {
    records->GetFeatureTool(feature, out);
    records->FindTool(feature, 1, out);
    records->GetUpdateStamp(feature, out);
    records->GetShapeOfFeature(feature, out);
    records->GetResultOutOfShape(feature, out);
    records->GetSketchSubElement(feature, QORUnicodeString(L"Line.1"), out, axis);
    records->GetSketchSubElementStamp(feature, 1, out);
  }
  QORDocumentServices::Close(document);
  return InvalidBRepModeStreams() == before;
}

}  // namespace QORTestSupport
