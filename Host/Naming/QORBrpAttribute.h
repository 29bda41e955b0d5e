#pragma once
// The keys under which other libraries keep data of their own in a naming graph (QORBrpGraph::PutData).

namespace QORBrpAttribute {
/// The default graphic properties of the part that the graph names.
inline constexpr const char DefaultColorAndOpacity[] = "DefaultColorAndOpacity";
/// @name The colour synchronisation of copies: each the decimal text of 1 (on) or 0 (off); absent while
/// undecided.
///@{
inline constexpr const char _ColorSynchroMode[] = "_ColorSynchroMode";
inline constexpr const char _ColorSynchroModeOnFeature[] = "_ColorSynchroModeOnFeature";
inline constexpr const char _ColorSynchroModeOnSubElements[] = "_ColorSynchroModeOnSubElements";
///@}
}  // namespace QORBrpAttribute
