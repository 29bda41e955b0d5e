#pragma once
// The keys under which other libraries keep data of their own in a naming graph (QORBrpGraph::PutData).

namespace QORBrpAttribute {
/// The default graphic properties of the part that the graph names.
inline constexpr const char DefaultColorAndOpacity[] = "DefaultColorAndOpacity";
}  // namespace QORBrpAttribute
