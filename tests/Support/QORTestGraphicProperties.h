#pragma once
// A stream of a part's default graphic properties with every section, for tests that damage it.

#include "Host/Naming/QORBrpAttribute.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/MF0STARTUP/QORZvrDefaultGraphicPropertiesHelper.h"

namespace QORTestSupport {

/// A version-2 stream of default graphic properties with every section: the legacy theme and an assembly set.
inline _SEQUENCE_octet DefaultGraphicPropertiesStream() {
  const auto graph = QORMake<QORBrpGraph>();
  QORZvrDefaultGraphicPropertiesHelper helper;
  helper.SetQORBrpGraph(graph.Get());
  helper.LoadStandardGraphicProperties(QORValuesForStandardTheme::LumoStandard, nullptr);
  QORVisPropertiesValues assembly;
  assembly.SetColor(10, 20, 30);
  assembly.SetOpacity(40);
  assembly.SetWidth(3);
  assembly.SetLineType(2);
  helper.SetDefaultGraphicPropertiesValue(QORVPAsm, assembly, QORValuesForStandardTheme::NoMeshObject);
  _SEQUENCE_octet bytes;
  graph->GetData(QORBrpAttribute::DefaultColorAndOpacity, bytes);
  return bytes;
}

}  // namespace QORTestSupport
