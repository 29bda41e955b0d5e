// The switch board of the B-rep modeler: one table of switches, one cached value per switch, and the rules
// that read them.

#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORRuntimeLevels.h"

namespace {

/// How a switch turns its variables into a value.
enum class SwitchRule : std::uint8_t {
  // The cache holds the presence, 1 or 0, and the text is never read: a variable set to "0" still
  // turns the switch on.
  Present,          // 1 when the variable is defined, whatever its text
  // Shares the presence lookup of Present, and the answer is inverted at each call. Several rows
  // read a variable with the same name as the switch, so defining REROUTE_BRIDGE makes the
  // accessor REROUTE_BRIDGE return false.
  Absent,           // 1 unless the variable is defined
  // The default stands only while the variable is undefined. For SEMANTIC_EDGE_ANALYSE_PARENTS, no
  // variable gives 10, the text "4" gives 4, and a text without digits gives 0, not 10.
  Number,           // the variable's number, else the default
  // The NO_ form wins over a number: with both variables defined the answer is 0, and the number
  // is not looked at.
  Negated,          // 0 when NO_ followed by the name is defined, else as Number
  // The row names the NO_ variable itself, so no prefix is added when it is read.
  CheckJournal,     // the number of the NO_ variable, turned around; the default follows the development stage
  // The digits are handed out on the read that first finds a number, so the per-kind switches
  // depend on this one having been read before them.
  AllVersions,      // as Number; its decimal digits also set the three per-kind versions
  // A digit from the all-versions switch wins over the kind's own variable, because the slot is
  // then no longer at its sentinel when the variable would be looked up.
  KindVersion,      // as Number, once the all-versions switch has been read
  // Read treats it exactly as Number; the box itself is handled in the hand-written accessor,
  // which has the six outputs to fill.
  DebugBox,         // as Number; -1 reads a box of six more variables
  // The text is compared as a string, not read as a number, so "02" or "2 " does not count as 2.
  ColorCache,       // the exact text of the variable picks 0, 2 or 3
  // The in-process flag can only turn the switch on. With the flag cleared, the variable decides
  // again.
  OverridableFlag,  // as Present, unless forced on in process
  // The variable column holds the name of a level here, not of an environment variable.
  HostLevel,        // whether a named level of the host is active
  // Differs from Absent in the row's text: here it is the base name and NO_ is put in front of it,
  // while an Absent row gives the full name of the variable.
  UnlessNegated,    // 1 unless NO_ followed by the name is defined
  // The cache slot of such a row is neither read nor written, and its variable is null, so it must
  // not reach a rule that looks a variable up.
  Constant,         // the default, always; no variable
  // DISABLE_ is stronger than ENABLE_, and SWITCH_ inverts whatever the other two and the default
  // have given.
  EnableForms,      // DISABLE_, ENABLE_ and SWITCH_ followed by the name, over a default
};

// One row of the table. The row's position is also the switch's enumerator and its slot in the
// cache, so the three must stay in the same order.
struct SwitchRow {
  // The name of the accessor as text, made from the macro argument. No rule reads it, and it can
  // differ from the variable, as for NEW_UNGROUP, which reads DESACTIV_NEW_UNGROUP.
  const char* name;
  // Chooses the branch of Read, and with it which of the other columns count.
  SwitchRule rule;
  /// The variable read, or the base name that the NO_, DISABLE_, ENABLE_ and SWITCH_ forms extend.
  const char* variable;
  // Counts for Number, Negated, AllVersions, KindVersion, DebugBox, EnableForms and Constant. The
  // other rules work out their own answer for an undefined variable, so changing this column in
  // one of their rows changes nothing.
  int defaultValue;
  /// The cached value that means "not read yet".
  int sentinel;
  // Text for the reader of the table; it has no part in how a value is found.
  const char* meaning;
};

// name, result, rule, variable, default, sentinel, meaning
#define QOR_MF_BREP_SWITCHES(X)                                                                                        \
  X(ALLOW_GEOMETRIC_REROUTE_ON_UPGRADE, bool, Present, "ALLOW_GEOMETRIC_REROUTE_ON_UPGRADE", 0, -1,                    \
    "allows the geometric reroute when a feature is upgraded")                                                         \
  X(BREP_MODE_DEBUG, bool, Present, "BRepModeDebug", 0, -1, "traces the B-rep modes of access objects")                \
  X(BRIDGE_INTRA_PART, bool, Present, "BRIDGE_INTRA_PART", 0, -1, "imports inside one part go through bridges")        \
  X(CONTROL_WIRE_POINTONEDGE, bool, Present, "CONTROL_WIRE_POINTONEDGE", 0, -1, "controls points on edges of wires")   \
  X(DEACTIV_NOTIF_DESTROYED_BODY, bool, Present, "DEACTIV_NOTIF_DESTROYED_BODY", 0, -1,                                \
    "no notification when a body is destroyed")                                                                        \
  X(DEACTIVATE_BREPACCESS_ON_FEATURE_NEW_MANAGEMENT, bool, Present, "DEACTIV_BREPACCESS_RESOLUTION_NEW_MANAGEMENT", 0, \
    -1, "old resolution of access objects on features")                                                                \
  X(FORCE_ATTR_AND_COLORS_ON_CPARWL, bool, Present, "FORCE_ATTR_COLORS_ON_CPARWL", 0, -1,                              \
    "keeps attributes and colours on results pasted with links")                                                       \
  X(INACTIVE_BRIDGE_IMPORT_SUBELEM, bool, Present, "INACTIVE_BRIDGE_IMPORT_SUBELEM", 0, -1,                            \
    "no bridge for imported sub-elements")                                                                             \
  X(NEW_INST_DATUM, bool, Present, "NEW_INST_DATUM", 0, -1, "new instantiation of datums")                             \
  X(NEW_UDF, bool, Present, "NEW_UDF", 0, -1, "new instantiation of user features")                                    \
  X(NO_SEMANTIC_EDGE_GEOM_STD_REROUTE, int, Present, "NO_SEMANTIC_EDGE_GEOM_STD_REROUTE", 0, -1,                       \
    "no standard geometric reroute of semantic edges")                                                                 \
  X(NO_SEMANTIC_EDGE_REPLACE, int, Present, "NO_SEMANTIC_EDGE_REPLACE", 0, -1, "no replace of semantic edges")         \
  X(NO_SEMANTIC_EDGE_SUPPA_REPLACE, int, Present, "NO_SEMANTIC_EDGE_SUPPA_REPLACE", 0, -1,                             \
    "no replace of semantic edges on their supports")                                                                  \
  X(OldModeForLinkToGS, int, Present, "OldSymbLinkToGS", 0, -1, "old symbolic links to geometrical sets")              \
  X(OldStreamForBRepModeCont, int, Present, "BMC_OldStream", 0, -1, "old stream of the B-rep mode container")          \
  X(QORMFBREP_REROUTE_AUTO_GEOM, bool, Present, "QORMFBREP_REROUTE_AUTO_GEOM", 0, -1, "automatic geometric reroute")   \
  X(QORMFBREP_REROUTE_AUTO_GEOM_FOR_JOIN, bool, Present, "QORMFBREP_REROUTE_AUTO_GEOM_FOR_JOIN", 0, -1,                \
    "automatic geometric reroute of joins")                                                                            \
  X(QORMFBREP_REROUTE_BIREDGE_DEBUG, bool, Present, "QORMFBREP_REROUTE_BIREDGE_DEBUG", 0, -1,                          \
    "traces the reroute of edges between two faces")                                                                   \
  X(QORMFBREP_REROUTE_EDGE_ON_FACES, bool, Present, "QORMFBREP_REROUTE_EDGE_ON_FACES", 0, -1,                          \
    "reroutes edges through their faces")                                                                              \
  X(QORMFBREP_REROUTE_NEWDEV, bool, Present, "QORMFBREP_REROUTE_NEWDEV", 0, -1, "reroute under development")           \
  X(QORMFBREP_REROUTE_ON_FB_IMPACTED, bool, Present, "QORMFBREP_REROUTE_ON_FB_IMPACTED", 0, -1,                        \
    "reroutes impacted B-rep features")                                                                                \
  X(SEMANTIC_EDGE_GEOM_FAR_REROUTE, int, Present, "SEMANTIC_EDGE_GEOM_FAR_REROUTE", 0, -1,                             \
    "far geometric reroute of semantic edges")                                                                         \
  X(SEMANTIC_EDGE_GEOM_MAP_REROUTE, int, Present, "SEMANTIC_EDGE_GEOM_MAP_REROUTE", 0, -1,                             \
    "geometric reroute of semantic edges by mapping")                                                                  \
  X(SEMANTIC_EDGE_ISSAMERESULT_INSIDE_ISSAME, int, Present, "SEMANTIC_EDGE_ISSAMERESULT_INSIDE_ISSAME", 0, -1,         \
    "semantic edges compare results inside their sameness test")                                                       \
  X(VERIFY_UPDATE_NO_INTERNALYT, int, Present, "VERIFY_UPDATE_NO_INTERNALYT", 0, -1,                                   \
    "update verification without internal results")                                                                    \
  X(Zvr_RZLFeatureMonitor, bool, Present, "Zvr_RZLFeatureMonitor", 0, -1, "monitors the kernel during updates")        \
  X(NEW_UNGROUP, bool, Absent, "DESACTIV_NEW_UNGROUP", 1, -1, "new ungroup operator")                                  \
  X(NO_CHECK_ON_SIMPLIF_FATHERS, bool, Absent, "NO_CHECK_ON_SIMPLIF_FATHERS", 1, -1,                                   \
    "checks the fathers of simplifications")                                                                           \
  X(NO_FORCE_ID_ON_SYMBOLICLINK, int, Absent, "NO_FORCE_ID_ON_SYMBOLICLINK", 1, -1,                                    \
    "forces identifiers on symbolic links")                                                                            \
  X(OPTIMIZATION2_CCP_LIST, bool, Absent, "NO_OPTIMIZATION2_CCP_LIST", 1, -1, "optimised lists in copy and paste")     \
  X(QORMFBREP_BREPFTR_REPLACE, bool, Absent, "QORMFBREP_BREPFTR_REPLACE", 1, -1, "replace of B-rep features")          \
  X(QORMFBREP_DEBUG_NO_GEOMETRIC_REROUTE_ON_UPDATE_ERROR, bool, Absent, "NO_GEOMETRIC_REROUTE_ON_UPDATE_ERROR", 1, -1, \
    "geometric reroute on update errors")                                                                              \
  X(QORMFBREP_REROUTE_DELEG_CURPAR, bool, Absent, "NO_QORMFBREP_REROUTE_DELEG_CURPAR", 1, -1,                          \
    "reroute of delegated curves and parameters")                                                                      \
  X(REROUTE_BRIDGE, bool, Absent, "REROUTE_BRIDGE", 1, -1, "reroute through bridges")                                  \
  X(SketchSubElemInBRepMode, bool, Absent, "NO_SKETCH_SUB_ELEM_TS", 1, -1, "sketch sub-elements in B-rep mode")        \
  X(ZVR_ACTIVE_AXISONEDGE, int, Absent, "ZVR_INACTIVE_AXISONEDGE", 1, -1, "axes on edges")                             \
  X(NEW_MF_RESOLVE_SYMBOLIC_LINK_INACTIVATE, bool, Present, "NEW_MF_RESOLVE_SYMBOLIC_LINK_INACTIVATE", 0, -1,          \
    "the access builders compute their own selectors")                                                                 \
  X(ACTIV_CHECK_JOURNAL, int, CheckJournal, "NO_ACTIV_CHECK_JOURNAL", 0, -1,                                           \
    "checks topological journals; on by default in a development stage")                                               \
  X(ACTIVATE_MFCHECK_TOPOGN_MACRO, int, Number, "ACTIVATE_MFCHECK_TOPOGN_MACRO", 1, -1,                                \
    "checks the naming of procedural reports")                                                                         \
  X(DEBUG_SYNCHRO_IMPORT_RELIMITE, int, Number, "DEBUG_SYNCHRO_IMPORT_RELIMITE", 0, -123456789,                        \
    "debugs the synchronisation of relimited imports")                                                                 \
  X(DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE, int, Number, "DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE", -1,   \
    -1, "allows solid volumes in relimited imports; looked up again while undefined")                                  \
  X(DEBUG_ZVR_EXTRACTED_CELLS_IMPORT_RELIMITE, int, Number, "DEBUG_ZVR_EXTRACTED_CELLS_IMPORT_RELIMITE", -1917, -1,    \
    "debugs the cells extracted by relimited imports")                                                                 \
  X(DEBUG_ZVR_EXTRACTED_NODES_IMPORT_RELIMITE, int, Number, "DEBUG_ZVR_EXTRACTED_NODES_IMPORT_RELIMITE", -1917, -1,    \
    "debugs the nodes extracted by relimited imports")                                                                 \
  X(FBALL_CHANGE_VERSION_TO_CURRENT, int, AllVersions, "FBALL_CHANGE_VERSION_TO_CURRENT", 0, -1,                       \
    "moves B-rep features, semantic edges and selectors to their current versions")                                    \
  X(FBQORMFBREP_CHANGE_VERSION_TO_CURRENT, int, KindVersion, "FBQORMFBREP_CHANGE_VERSION_TO_CURRENT", 0, -1,           \
    "moves B-rep features to the current version")                                                                     \
  X(FBSELECTOR_CHANGE_VERSION_TO_CURRENT, int, KindVersion, "FBSELECTOR_CHANGE_VERSION_TO_CURRENT", 0, -1,             \
    "moves selectors to the current version")                                                                          \
  X(FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT, int, KindVersion, "FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT", 0, -1,   \
    "moves semantic edges to the current version")                                                                     \
  X(QORMFBREP_REROUTE_BASIC_SELECTOR_CUTTING, int, Number, "QORMFBREP_REROUTE_BASIC_SELECTOR_CUTTING", 0, -1,          \
    "basic cutting of selectors in the reroute")                                                                       \
  X(SEMANTIC_EDGE_ADD_AS_IMPACTED, int, Number, "SEMANTIC_EDGE_ADD_AS_IMPACTED", 1, -1,                                \
    "semantic edges count as impacted in the reroute")                                                                 \
  X(SEMANTIC_EDGE_ALLOW_ABSENCE_FIRSTOPERAND, int, Number, "SEMANTIC_EDGE_ALLOW_ABSENCE_FIRSTOPERAND", 1, -1,          \
    "semantic edges may lack their first operand")                                                                     \
  X(SEMANTIC_EDGE_ANALYSE_PARENTS, int, Number, "SEMANTIC_EDGE_ANALYSE_PARENTS", 10, -1,                               \
    "how the parents of semantic edges are analysed")                                                                  \
  X(SEMANTIC_EDGE_ARROW_DIRECTION, int, Number, "SEMANTIC_EDGE_ARROW_DIRECTION", 10, -1,                               \
    "direction of the arrows of semantic edges")                                                                       \
  X(SEMANTIC_EDGE_ARROW_POSITION_ON_INIT, int, Number, "SEMANTIC_EDGE_ARROW_POSITION_ON_INIT", 1, -1,                  \
    "positions the arrows of semantic edges at creation")                                                              \
  X(SEMANTIC_EDGE_BETTER_DETECTION, int, Number, "SEMANTIC_EDGE_BETTER_DETECTION", 1, -1,                              \
    "better detection of semantic edges")                                                                              \
  X(SEMANTIC_EDGE_CLOSED_TRANSLATEIFNEGATIVE, int, Number, "SEMANTIC_EDGE_CLOSED_TRANSLATEIFNEGATIVE", 1, -1,          \
    "translates negative parameters of closed semantic edges")                                                         \
  X(SEMANTIC_EDGE_DBG_SHUNTE_AUTOMATIC_SELECTION, int, Number, "SEMANTIC_EDGE_DBG_SHUNTE_AUTOMATIC_SELECTION", 0, -1,  \
    "debug: skips the automatic selection of semantic edges")                                                          \
  X(SEMANTIC_EDGE_DBG_SUCCESS_WITH_MSECO, int, Number, "SEMANTIC_EDGE_DBG_SUCCESS_WITH_MSECO", 0, -1,                  \
    "debug: counts the multi-operand solution as a success")                                                           \
  X(SEMANTIC_EDGE_DBG_VERIFY_HELP_VISU, int, Number, "SEMANTIC_EDGE_DBG_VERIFY_HELP_VISU", 0, -1,                      \
    "debug: verifies the visual help of the reroute")                                                                  \
  X(SEMANTIC_EDGE_DIRECT_PARENTS, int, Number, "SEMANTIC_EDGE_DIRECT_PARENTS", 1, -1,                                  \
    "semantic edges keep to their direct parents")                                                                     \
  X(SEMANTIC_EDGE_FUNCSPEC_SMALA_REPLACE, int, Number, "SEMANTIC_EDGE_FUNCSPEC_SMALA_REPLACE", 1, -1,                  \
    "replace of semantic edges on functional specifications")                                                          \
  X(SEMANTIC_EDGE_GEOM_CONTROL_REROUTE, int, Number, "SEMANTIC_EDGE_GEOM_CONTROL_REROUTE", 0, -1,                      \
    "geometric control of the reroute of semantic edges")                                                              \
  X(SEMANTIC_EDGE_GEOMREROUTE_USE_PREVIOUS_ORIENTATION, int, Number,                                                   \
    "SEMANTIC_EDGE_GEOMREROUTE_USE_PREVIOUS_ORIENTATION", 1, -1, "the geometric reroute keeps the orientation")        \
  X(SEMANTIC_EDGE_GETBORDEREDFACES, int, Number, "SEMANTIC_EDGE_GETBORDEREDFACES", 1, -1,                              \
    "semantic edges find their bordered faces")                                                                        \
  X(SEMANTIC_EDGE_INIT_VERIFY_CUT, int, Number, "SEMANTIC_EDGE_INIT_VERIFY_CUT", 0, -1,                                \
    "verifies cuts when semantic edges are created")                                                                   \
  X(SEMANTIC_EDGE_INVERSE_FROM_SEMANTIC_VISIBLE, int, Number, "SEMANTIC_EDGE_INVERSE_FROM_SEMANTIC_VISIBLE", 1, -1,    \
    "inverts semantic edges from their visible operands")                                                              \
  X(SEMANTIC_EDGE_MAKESAMEIEPARAMETERS, int, Number, "SEMANTIC_EDGE_MAKESAMEIEPARAMETERS", 0, -1,                      \
    "gives intersection edges the same parameters")                                                                    \
  X(SEMANTIC_EDGE_MANAGE_CLOSED_MIT_POINT_ON, int, Number, "SEMANTIC_EDGE_MANAGE_CLOSED_MIT_POINT_ON", 1, -1,          \
    "closed semantic edges with a point on them; read at load")                                                        \
  X(SEMANTIC_EDGE_MANAGE_ORIENTATION, int, Number, "SEMANTIC_EDGE_MANAGE_ORIENTATION", 1, -1,                          \
    "semantic edges manage their orientation")                                                                         \
  X(SEMANTIC_EDGE_MSECO, int, Number, "SEMANTIC_EDGE_MSECO", 0, -1, "multi-operand solution of semantic edges")        \
  X(SEMANTIC_EDGE_NAMING_SINGLE, int, Number, "SEMANTIC_EDGE_NAMING_SINGLE", 1, -1, "single naming of semantic edges") \
  X(SEMANTIC_EDGE_NEW_CELLS_INTERSECT, int, Number, "SEMANTIC_EDGE_NEW_CELLS_INTERSECT", 1, -1,                        \
    "new intersection of cells for semantic edges")                                                                    \
  X(SEMANTIC_EDGE_NO_FIRSTOPERAND_FOR_TGTEDGE, int, Number, "SEMANTIC_EDGE_NO_FIRSTOPERAND_FOR_TGTEDGE", 1, -1,        \
    "tangent edges need no first operand")                                                                             \
  X(SEMANTIC_EDGE_NOT_NAMING_FEATURE_MAKE_TGTEDGE, int, Number, "SEMANTIC_EDGE_NOT_NAMING_FEATURE_MAKE_TGTEDGE", 0,    \
    -1, "tangent edges made without a naming feature")                                                                 \
  X(SEMANTIC_EDGE_ORDEREDLINK, int, Number, "SEMANTIC_EDGE_ORDEREDLINK", 1, -1, "ordered links of semantic edges")     \
  X(SEMANTIC_EDGE_ORIENTATION_AUTOMATIC_SELECTION, int, Number, "SEMANTIC_EDGE_ORIENTATION_AUTOMATIC_SELECTION", 2,    \
    -1, "automatic choice of the orientation of semantic edges")                                                       \
  X(SEMANTIC_EDGE_ORIENTATION_OLD_TGTEDGE, int, Number, "SEMANTIC_EDGE_ORIENTATION_OLD_TGTEDGE", 1, -1,                \
    "orientation of tangent edges of old versions")                                                                    \
  X(SEMANTIC_EDGE_PERFO_FIRST, int, Number, "SEMANTIC_EDGE_PERFO_FIRST", 1, -1,                                        \
    "semantic edges try the fast road first")                                                                          \
  X(SEMANTIC_EDGE_PERFOS_MSECO, int, Number, "SEMANTIC_EDGE_PERFOS_MSECO", 1, -1,                                      \
    "fast road of the multi-operand solution")                                                                         \
  X(SEMANTIC_EDGE_RATTRAP_NONFATAL_CONFIGURATION, int, Number, "SEMANTIC_EDGE_RATTRAP_NONFATAL_CONFIGURATION", 8, -1,  \
    "recovery of semantic edges in non-fatal configurations")                                                          \
  X(SEMANTIC_EDGE_REROUTE_AUTOMATIC_EVOLUTION, int, Number, "SEMANTIC_EDGE_REROUTE_AUTOMATIC_EVOLUTION", 2, -1,        \
    "automatic evolution of rerouted semantic edges")                                                                  \
  X(SEMANTIC_EDGE_REROUTE_BETTER_STRATEGY, int, Number, "SEMANTIC_EDGE_REROUTE_BETTER_STRATEGY", 1, -1,                \
    "better strategy of the reroute of semantic edges")                                                                \
  X(SEMANTIC_EDGE_REROUTE_CONVEXITY, int, Number, "SEMANTIC_EDGE_REROUTE_CONVEXITY", 0, -1,                            \
    "the reroute of semantic edges follows convexity")                                                                 \
  X(SEMANTIC_EDGE_REROUTE_HELP_VISU, int, Number, "SEMANTIC_EDGE_REROUTE_HELP_VISU", 0, -1,                            \
    "visual help of the reroute of semantic edges")                                                                    \
  X(SEMANTIC_EDGE_REROUTE_PROPOSAL_EVOLUTION, int, Number, "SEMANTIC_EDGE_REROUTE_PROPOSAL_EVOLUTION", 11, -1,         \
    "evolution of the reroute proposals of semantic edges")                                                            \
  X(SEMANTIC_EDGE_SIMPLIFIED, int, Number, "SEMANTIC_EDGE_SIMPLIFIED", 2, -1, "simplified semantic edges")             \
  X(SEMANTIC_EDGE_STANDARD_MULTI_OPERANDES, int, Number, "SEMANTIC_EDGE_STANDARD_MULTI_OPERANDES", 1, -1,              \
    "standard semantic edges of several operands; also read at load")                                                  \
  X(SEMANTIC_EDGE_SUBELEM_PERCENT_REROUTE, int, Number, "SEMANTIC_EDGE_SUBELEM_PERCENT_REROUTE", 0, -1,                \
    "reroute of sub-elements by percentage")                                                                           \
  X(SEMANTIC_EDGE_VERIFY_SELECTION_ALIVE, int, Number, "SEMANTIC_EDGE_VERIFY_SELECTION_ALIVE", 1, -1,                  \
    "verifies that the selections of semantic edges are alive")                                                        \
  X(VERIFY_UPDATE_EXPECTED_RETURNCODE, int, Number, "VERIFY_UPDATE_EXPECTED_RETURNCODE", 0, -1,                        \
    "update verification: expected return code")                                                                       \
  X(VERIFY_UPDATE_GO_PCS, int, Number, "VERIFY_UPDATE_GO_PCS", 0, -1, "update verification: performance run")          \
  X(VERIFY_UPDATE_IMPROVE_STAB, int, Number, "VERIFY_UPDATE_IMPROVE_STAB", 0, -1,                                      \
    "update verification: stability improvements")                                                                     \
  X(VERIFY_UPDATE_LA_TOTALE, int, Number, "VERIFY_UPDATE_LA_TOTALE", 0, -1, "update verification: every check")        \
  X(VERIFY_UPDATE_SORT_FEATURES, int, Number, "VERIFY_UPDATE_SORT_FEATURES", -1, -999,                                 \
    "update verification: sorting of features")                                                                        \
  X(ZV_ACTIVE_IMPORT_TO_BIGGER_SCALE, int, Number, "ZV_ACTIVE_IMPORT_TO_BIGGER_SCALE", 1, -1,                          \
    "imports into parts of a bigger scale")                                                                            \
  X(ZVR_ACTIVE_NAME_ALIAS_QORMFBREPFTR, int, Number, "ZVR_ACTIVE_NAME_ALIAS_QORMFBREPFTR", 1, -1,                      \
    "name aliases of contract B-rep features")                                                                         \
  X(ZVR_ACTIVE_SCOPESORTER_ISSYNCHRO, int, Number, "ZVR_ACTIVE_SCOPESORTER_ISSYNCHRO", 11, -1,                         \
    "the scope sorter tells synchronised scopes")                                                                      \
  X(ZVR_ACTIVE_SETAUTONAMEFATHER_FBREP, int, Number, "ZVR_ACTIVE_SETAUTONAMEFATHER_FBREP", 11, -1,                     \
    "B-rep features take their father's automatic name")                                                               \
  X(ZVR_BODYGROUPINGINFORMATION_FOLLOWED_ONLY, int, Number, "ZVR_BODYGROUPINGINFORMATION_FOLLOWED_ONLY", 0, -1,        \
    "grouping information of followed bodies only")                                                                    \
  X(ZVR_EXTEND_RULE_MGN17, int, Number, "ZVR_EXTEND_RULE_MGN17", 0, -1, "extended naming rule of that release")        \
  X(ZVR_IMPORT_UPGRADE_ALLOW_GEOM_REROUTE, int, Number, "ZVR_IMPORT_UPGRADE_ALLOW_GEOM_REROUTE", 1, -1,                \
    "geometric reroute when an import is upgraded")                                                                    \
  X(ZVR_IR355349_INSTANCIATEDATUM_THROW_WHEN_SHAREDBODY, int, Number,                                                  \
    "ZVR_IR355349_INSTANCIATEDATUM_THROW_WHEN_SHAREDBODY", 0, -1, "datum instantiation throws on a shared body")       \
  X(ZVR_IR397141_USE_GLOBAL_RZL_HASHTABLE, int, Negated, "ZVR_IR397141_USE_GLOBAL_RZL_HASHTABLE", 1, -1,               \
    "one kernel hash table for the whole container")                                                                   \
  X(ZVR_ISOLATE_IR451251, int, Number, "ZVR_ISOLATE_IR451251", 1, -1, "isolates a correction of the naming")           \
  X(ZVR_MAYUSE_RULE_MGN18, int, Number, "ZVR_MAYUSE_RULE_MGN18", 0, -1, "may use the naming rule of that release")     \
  X(ZVR_NONSHARPEDGE_GEOMREROUTE, int, Number, "ZVR_NONSHARPEDGE_GEOMREROUTE", 0, -1,                                  \
    "geometric reroute of smooth edges")                                                                               \
  X(ZVR_NONSHARPEDGE_MANUALREROUTE, int, Number, "ZVR_NONSHARPEDGE_MANUALREROUTE", 0, -1,                              \
    "manual reroute of smooth edges")                                                                                  \
  X(ZVR_PROCESS_EDGE_FILLET_MGN18, int, Number, "ZVR_PROCESS_EDGE_FILLET_MGN18", 1, -1,                                \
    "naming of fillet edges of that release")                                                                          \
  X(ZVR_REPLACE_ON_FTA_FBCDYNAMIC_ON_INSERT, int, Number, "ZVR_REPLACE_ON_FTA_FBCDYNAMIC_ON_INSERT", 0, -1,            \
    "replace on dynamic B-rep features at insertion")                                                                  \
  X(ZVR_REPLACE_SEPARATE_SELECTION_NORMAL_AND_INTERSECTION, int, Negated,                                              \
    "ZVR_REPLACE_SEPARATE_SELECTION_NORMAL_AND_INTERSECTION", 1, -1,                                                   \
    "replace keeps plain and intersection selections apart")                                                           \
  X(ZVR_SEMANTIC_EDGE_ORIENTATION_R22SP5_FIX, int, Number, "ZVR_SEMANTIC_EDGE_ORIENTATION_R22SP5_FIX", 0, -1,          \
    "correction of the orientation of semantic edges of that release")                                                 \
  X(ZVR_SHUNTE_REMOVEALLSCOPEPARENTS, int, Number, "ZVR_SHUNTE_REMOVEALLSCOPEPARENTS", 0, -1,                          \
    "skips the removal of every scope parent")                                                                         \
  X(ZVR_SUPRESS_ALL_DYNAMIC_LINK_IN_MANAGER, int, Negated, "ZVR_SUPRESS_ALL_DYNAMIC_LINK_IN_MANAGER", 1, -1,           \
    "the access manager drops every dynamic link")                                                                     \
  X(CACHE_FOR_COLORS, int, ColorCache, "NO_CACHE_FOR_COLORS", 3, -1, "cache of colours: 0 none, 2 or 3 its kind")      \
  X(GEOMETRIC_REROUTE_ON_UPDATE_ERROR, bool, OverridableFlag, "GEOMETRIC_REROUTE_ON_UPDATE_ERROR", 0, -1,              \
    "geometric reroute of B-rep features in error")                                                                    \
  X(NEW_DELEGATION_SYSTEM_, bool, HostLevel, "NEW_DELEGATION_SYSTEM", 0, -1, "new delegation of geometry")             \
  X(QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE, bool, UnlessNegated, "QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE", 1, -1,  \
    "the reroute of edges keeps their orientation")                                                                    \
  X(QORMFBREP_REROUTE_DEBUG, int, Constant, nullptr, -1, -1, "debug output of the reroute, always off")                \
  X(ZVR_FIND_CORRESP_NODES_IN_BRIDGE_CACHE, bool, EnableForms, "ZVR_FIND_CORRESP_NODES_IN_BRIDGE_CACHE", 1, -1,        \
    "corresponding nodes are looked up in the bridge cache")                                                           \
  X(ZVR_USE_GENEABREPFINDER_ON_VOLUMES, bool, EnableForms, "ZVR_USE_GENEABREPFINDER_ON_VOLUMES", 0, -1,                \
    "the genealogy finder also works on volumes")

// The debug box has outputs of its own: its accessor is written out below, its row is the table's last.
#define QOR_MF_BREP_DEBUG_BOX_ROW                                                                    \
  {                                                                                                  \
    "DEBUG_CREATION_IMPORT_RELIMITE", SwitchRule::DebugBox, "DEBUG_CREATION_IMPORT_RELIMITE", 0, -1, \
        "debug box of relimited imports"                                                             \
  }

// The enumerators come from the same list as the rows, in the same order, so an enumerator's
// number is the index of its row and of its cached value. The debug box comes after the list here
// because its row comes after the list in the table.
enum class Switch : std::size_t {
// Only the name is used; the other six parameters are there because the list passes seven
// arguments to whatever macro it is given.
#define QOR_SWITCH_ENUMERATOR(name, result, rule, variable, defaultValue, sentinel, meaning) name,
  QOR_MF_BREP_SWITCHES(QOR_SWITCH_ENUMERATOR)
#undef QOR_SWITCH_ENUMERATOR
      DEBUG_CREATION_IMPORT_RELIMITE,
  // Must stay last: its number is then the number of switches before it.
  Count
};

// Sizes both the table and the cache, so the two grow together when a row is added to the list.
constexpr std::size_t kSwitchCount = static_cast<std::size_t>(Switch::Count);

// The array is sized by the enumeration and filled from the same list. A row written in only one
// of them would shift the later rows or leave an empty one at the end.
constexpr std::array<SwitchRow, kSwitchCount> kSwitches{{
#define QOR_SWITCH_ROW(name, result, rule, variable, defaultValue, sentinel, meaning) \
  {#name, SwitchRule::rule, variable, defaultValue, sentinel, meaning},
    QOR_MF_BREP_SWITCHES(QOR_SWITCH_ROW)
#undef QOR_SWITCH_ROW
        QOR_MF_BREP_DEBUG_BOX_ROW,
}};

// The list gives 119 rows and the debug box one more. A new switch needs a row in the list, a
// declaration of its accessor in the class, since the macro below defines a member, and a new
// number here.
static_assert(kSwitchCount == 120, "one row per switch accessor");

// There is no range check, so the enumerator must be a real switch: Count would index one past the
// last row.
constexpr const SwitchRow& Row(Switch which) { return kSwitches[static_cast<std::size_t>(which)]; }

// Being constexpr, it lets the cache be filled at compile time. An accessor called while another
// module's static objects are still being built then finds sentinels, not zeros.
constexpr std::array<int, kSwitchCount> NotReadYet() {
  std::array<int, kSwitchCount> values{};
  // The sentinel is taken per row because it is not the same everywhere:
  // VERIFY_UPDATE_SORT_FEATURES uses -999, so that its default of -1 can be cached as a real
  // answer.
  for (std::size_t i = 0; i < kSwitchCount; ++i) values[i] = kSwitches[i].sentinel;
  return values;
}

// One value per switch, constant-initialised to its sentinel, so that no load order matters. Presence
// switches keep 1 or 0 for "defined"; the rule turns it into the result at each call.
constinit std::array<int, kSwitchCount> cached = NotReadYet();
// Kept apart from the cached presence of the variable, so that clearing it brings back what the
// environment says.
constinit bool rerouteOnUpdateErrorForced = false;

// Returns a reference, so the readers and the setters write the slot directly. Writing a row's
// sentinel into its slot makes the next read look the variable up again.
int& Cached(Switch which) { return cached[static_cast<std::size_t>(which)]; }

// Only tells a null result from a non-null one; the text behind the pointer is not examined.
bool IsDefined(const char* variable) { return QORGetEnv(variable) != nullptr; }

// The joined name, such as "NO_" and "CACHE" giving "NO_CACHE", is a temporary string. It lives
// until the end of the full expression, so the pointer from c_str stays valid for the whole
// lookup.
bool IsDefined(const char* prefix, const char* name) { return IsDefined((std::string(prefix) + name).c_str()); }

/// A decimal integer: leading blanks, an optional sign, then digits up to the first other character. Text
/// without digits gives 0; a number beyond 32 bits stops at the largest value of its sign.
int DecimalInteger(const char* text) {
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  // The sign is remembered here, before the pointer moves past it, and applied once the digits
  // have been gathered.
  const bool negative = *text == '-';
  // At most one sign is taken. In "--5" the second minus is not a digit, so the loop below does
  // not start and the result is 0.
  if (*text == '-' || *text == '+') ++text;
  // Gathered in 64 bits, so that a number too large for an int can be noticed and clamped after
  // the loop without overflowing on the way.
  std::int64_t value = 0;
  // 2147483648, the magnitude of the smallest int. It is one more than the largest int, so that
  // the text "-2147483648" is read in full.
  constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
  // The test on value stops the loop as soon as the number is out of range. The value multiplied
  // is at most 2147483648, so the largest possible outcome is 21474836489, well inside 64 bits
  // however many digits the text has.
  for (; std::isdigit(static_cast<unsigned char>(*text)) && value <= limit; ++text) value = value * 10 + (*text - '0');
  // Negated while still 64 bits wide, because 2147483648 has no 32-bit signed form to start from.
  if (negative) value = -value;
  // The text "9999999999" arrives here as 9999999999 and gives 2147483647.
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  // The text "-9999999999" gives -2147483648. The text "-2147483648" is exactly the minimum and
  // passes unchanged.
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  // The two tests above have brought the value into the range of an int, so the cast loses
  // nothing.
  return static_cast<int>(value);
}

/// A decimal real, read the same way (sign, digits, decimal point, exponent); no number gives 0.0.
double DecimalReal(const char* text) {
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  // The plus is skipped only when no minus follows. In "+-1" it stays in place, the reader stops
  // on it at once and the result is 0.0; skipping it would have read -1.
  if (*text == '+' && text[1] != '-') ++text;  // the reader takes no plus sign; "+-1" is no number
  // The reader leaves this untouched when it finds no number.
  double value = 0.0;
  // The reader needs an explicit end because it does not stop at a terminating zero by itself. It
  // takes the point as decimal separator whatever the locale, so "1,5" reads as 1.
  const auto [end, error] = std::from_chars(text, text + std::strlen(text), value, std::chars_format::general);
  // Characters after the number are accepted: "12.5mm" gives 12.5. A number outside the range of a
  // double gives 0.0, where DecimalInteger would have clamped it.
  return error == std::errc{} && end != text ? value : 0.0;
}

/// Steps of every numeric switch: the cached value unless it is the sentinel; else the default, replaced by
/// the variable's number when it is defined.
int ReadNumber(const SwitchRow& row, int& value, int defaultValue) {
  // A result equal to the sentinel is never seen as read, so it is looked up again at each call.
  // DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE relies on this: its default and its sentinel are
  // both -1, so the variable may be defined later and is still noticed.
  if (value != row.sentinel) return value;
  // Written into the cache first, so an undefined variable leaves the default there, and later
  // calls do not look again unless that default is the sentinel.
  value = defaultValue;
  // Whatever number comes out replaces the default, including the 0 of a text without digits.
  if (const char* text = QORGetEnv(row.variable)) value = DecimalInteger(text);
  return value;
}

/// The per-kind versions that the digits of the all-versions switch set: units, tens, hundreds.
constexpr Switch kVersionByDigit[] = {Switch::FBQORMFBREP_CHANGE_VERSION_TO_CURRENT,
                                      Switch::FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT,
                                      Switch::FBSELECTOR_CHANGE_VERSION_TO_CURRENT};

// As ReadNumber, with the side effect of filling the slots of the per-kind versions. That is why
// the row has a rule of its own.
int ReadAllVersions(const SwitchRow& row, int& value) {
  // Once the number is cached, the digits are not handed out again, so a per-kind version set in
  // process after that keeps its value.
  if (value != row.sentinel) return value;
  value = row.defaultValue;
  const char* text = QORGetEnv(row.variable);
  // Without the variable the per-kind slots are left alone, and each kind goes on to read its own
  // variable.
  if (!text) return value;
  value = DecimalInteger(text);
  // A negative number is cached and returned but sets no kind.
  if (value > 0) {
    // A copy is divided, because value is the cache slot itself and must keep the whole number.
    int rest = value;
    for (const Switch kind : kVersionByDigit) {
      // A digit of 0 leaves the kind to its own variable. With 305, B-rep features get 5, semantic
      // edges are not set and selectors get 3; with 4321 they get 1, 2 and 3, and the 4 is
      // ignored.
      if (const int digit = rest % 10; digit > 0) Cached(kind) = digit;
      // Drops the digit just used, so that the next kind sees its own digit in the units place:
      // 321, then 32, then 3.
      rest /= 10;
    }
  }
  return value;
}

// Reads the NO_ variable by its number, not its presence, so defining it does not by itself turn
// the checks off.
int ReadCheckJournal(const SwitchRow& row, int& value) {
  if (value != row.sentinel) return value;
  // Worked out at run time, which is why the default column of the row is not used here.
  const int defaultValue = QORDevelopmentStage(0) ? 1 : 0;
  value = defaultValue;
  if (const char* text = QORGetEnv(row.variable)) {
    const int number = DecimalInteger(text);
    // Text "1" gives 0, "0" or a text without digits gives 1, and "-3" gives -3 unchanged. A
    // number of 2 or more matches no branch and leaves the default of the development stage.
    if (number == 1)
      value = 0;
    else if (number == 0)
      value = 1;
    else if (number < 0)
      value = number;
  }
  // The number -1 is passed on as it is and equals the sentinel, so with that text the variable is
  // read again at each call, with the same answer.
  return value;
}

// Takes the text, not the variable's name, and touches no cache; Read stores the outcome. None of
// its three results equals the row's sentinel of -1, so the lookup is done once.
int ColorCacheOf(const char* text) {
  // The undefined variable is answered first, because strcmp must not be given a null pointer.
  if (!text) return 3;
  if (!std::strcmp(text, "2")) return 2;
  if (!std::strcmp(text, "3")) return 3;
  return 0;  // "0", "1" and every other text
}

// Works out the final answer of the three forms. Read caches it, so the forms are looked up
// together once and a variable defined later has no effect.
int ReadEnableForms(const SwitchRow& row) {
  const bool disabled = IsDefined("DISABLE_", row.variable);
  const bool enabled = IsDefined("ENABLE_", row.variable);
  const bool switched = IsDefined("SWITCH_", row.variable);
  // With both DISABLE_ and ENABLE_ defined the answer is off. The row's default counts only when
  // neither of them is.
  const bool value = disabled ? false : enabled ? true : row.defaultValue != 0;
  // Comparing two bools for difference inverts the value when SWITCH_ is defined and keeps it
  // otherwise. For a default of 1, SWITCH_ alone gives 0, DISABLE_ with SWITCH_ gives 1, and
  // ENABLE_ with SWITCH_ gives 0.
  return value != switched ? 1 : 0;
}

/// Reads a switch by its rule: looks once, keeps the outcome, answers from it.
int Read(Switch which) {
  const SwitchRow& row = Row(which);
  // A reference to the slot, so that the assignments in the branches below are what makes the
  // lookup happen once.
  int& value = Cached(which);
  switch (row.rule) {
    case SwitchRule::Present:
    case SwitchRule::Absent:
    case SwitchRule::OverridableFlag:
      // The three rules store the same thing, whether the variable is defined, and differ only in
      // how they answer from it.
      if (value == row.sentinel) value = IsDefined(row.variable) ? 1 : 0;
      // With DESACTIV_NEW_UNGROUP undefined the slot holds 0 and the answer is 1. The slot must
      // keep the presence: storing the inverted value would invert it again at the next call.
      if (row.rule == SwitchRule::Absent) return value ? 0 : 1;
      // The rule is tested along with the flag because plain Present rows end here too and must
      // not be forced. The slot is not changed by the flag.
      return rerouteOnUpdateErrorForced && row.rule == SwitchRule::OverridableFlag ? 1 : value;
    case SwitchRule::Number:
    case SwitchRule::DebugBox:
      return ReadNumber(row, value, row.defaultValue);
    case SwitchRule::Negated:
      // Must come before the lookup of the NO_ form, so that an answer already cached is given
      // without touching the environment.
      if (value != row.sentinel) return value;
      // Stores 0, which differs from the sentinel of these rows, so the refusal is remembered like
      // any number.
      if (IsDefined("NO_", row.variable)) return value = 0;
      // The slot is still at its sentinel here, so this always goes on to the default and the
      // variable.
      return ReadNumber(row, value, row.defaultValue);
    case SwitchRule::CheckJournal:
      return ReadCheckJournal(row, value);
    case SwitchRule::AllVersions:
      return ReadAllVersions(row, value);
    case SwitchRule::KindVersion:
      // Called for its side effect; the result is dropped. It has to come first: with the
      // all-versions number 321 and the feature's own variable at 7, the slot already holds 1 when
      // ReadNumber looks, so 1 is returned. The nested call cannot come back here, because its
      // rule reads no other switch.
      Read(Switch::FBALL_CHANGE_VERSION_TO_CURRENT);
      return ReadNumber(row, value, row.defaultValue);
    case SwitchRule::ColorCache:
      // The text goes straight into the comparison, with null for an undefined variable, which
      // ColorCacheOf answers with 3.
      if (value == row.sentinel) value = ColorCacheOf(QORGetEnv(row.variable));
      return value;
    case SwitchRule::HostLevel:
      // The level is asked for once; a change of level later in the process is not seen.
      if (value == row.sentinel) value = QORIsActiveLevel(row.variable) ? 1 : 0;
      return value;
    case SwitchRule::UnlessNegated:
      // The outcome itself is stored, not the presence, so it is returned without the inversion
      // that Absent needs.
      if (value == row.sentinel) value = IsDefined("NO_", row.variable) ? 0 : 1;
      return value;
    case SwitchRule::Constant:
      return row.defaultValue;
    case SwitchRule::EnableForms:
      if (value == row.sentinel) value = ReadEnableForms(row);
      return value;
  }
  // Each rule returns from its own case, so this is reached only by a rule value outside the
  // enumeration.
  return row.defaultValue;
}

/// The six variables of the debug box, in the order of the outputs.
constexpr const char* kDebugBoxVariables[] = {
    "DEBUG_CREATION_IMPORT_RELIMITE_XMIN", "DEBUG_CREATION_IMPORT_RELIMITE_XMAX",
    "DEBUG_CREATION_IMPORT_RELIMITE_YMIN", "DEBUG_CREATION_IMPORT_RELIMITE_YMAX",
    "DEBUG_CREATION_IMPORT_RELIMITE_ZMIN", "DEBUG_CREATION_IMPORT_RELIMITE_ZMAX"};

/// -1 when the whole box was read, 0 when a variable is missing (the outputs before it stay written).
int ReadDebugBox(double* const (&outputs)[6]) {
  // All six outputs are checked before the first variable is read, so a null pointer among them
  // means that nothing is written at all.
  for (const double* output : outputs)
    if (!output) return -1;
  // The variables and the outputs are paired by index, so their order must match the accessor's
  // parameters: minimum then maximum, for x, y and z.
  for (std::size_t i = 0; i < std::size(kDebugBoxVariables); ++i) {
    const char* text = QORGetEnv(kDebugBoxVariables[i]);
    // With only the YMIN variable missing, xmin and xmax have been written, and ymin and the three
    // after it keep what the caller had in them.
    if (!text) return 0;
    *outputs[i] = DecimalReal(text);
  }
  // The same number that selects the box, so the accessor can store it and the slot stays at "not
  // read yet".
  return -1;
}

}  // namespace

// Read gives an int for every switch. The cast turns it into the type in the list, where a bool is
// true for any number but 0.
#define QOR_SWITCH_ACCESSOR(name, result, rule, variable, defaultValue, sentinel, meaning) \
  result QORMfBRepFLAGS::name() { return static_cast<result>(Read(Switch::name)); }
// Defines one member function per row of the list. The debug box is not in the list, since its
// accessor takes parameters.
QOR_MF_BREP_SWITCHES(QOR_SWITCH_ACCESSOR)
#undef QOR_SWITCH_ACCESSOR

int QORMfBRepFLAGS::DEBUG_CREATION_IMPORT_RELIMITE(double* xmin, double* xmax, double* ymin, double* ymax, double* zmin,
                                                   double* zmax) {
  // The same slot that Read uses below. The reference is kept so that the final answer can replace
  // the number Read has cached there.
  int& value = Cached(Switch::DEBUG_CREATION_IMPORT_RELIMITE);
  // -1 is also the sentinel: a complete box is read again, and fills the outputs, at every call.
  const int number = Read(Switch::DEBUG_CREATION_IMPORT_RELIMITE);
  // A missing variable makes this 0, which is cached: later calls return 0 and no longer look for
  // the box, even if the variable is defined by then.
  if (number == -1) return value = ReadDebugBox({xmin, xmax, ymin, ymax, zmin, zmax});
  // Any other negative number is turned into 0 and cached as such, so -5 gives 0. A number of 0 or
  // more is returned as it is, and the outputs are not written.
  return value = number < 0 ? 0 : number;
}

// Stores the final value, not that of the NO_ variable: 1 here makes the accessor return 1.
// Passing -1 makes the next read start again from the environment.
void QORMfBRepFLAGS::set_ACTIV_CHECK_JOURNAL(int value) { Cached(Switch::ACTIV_CHECK_JOURNAL) = value; }

// The accessor reads the all-versions switch before it answers. If that read is the first to find
// a number, a units digit above 0 replaces the value stored here; once that switch is cached, the
// stored value stands.
void QORMfBRepFLAGS::set_FBQORMFBREP_CHANGE_VERSION_TO_CURRENT(int value) {
  Cached(Switch::FBQORMFBREP_CHANGE_VERSION_TO_CURRENT) = value;
}

// As for B-rep features, with the hundreds digit of the all-versions switch as the one that can
// replace the value.
void QORMfBRepFLAGS::set_FBSELECTOR_CHANGE_VERSION_TO_CURRENT(int value) {
  Cached(Switch::FBSELECTOR_CHANGE_VERSION_TO_CURRENT) = value;
}

// Here it is the tens digit of the all-versions switch that can replace the value on its first
// read.
void QORMfBRepFLAGS::set_FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT(int value) {
  Cached(Switch::FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT) = value;
}

// No other switch writes this slot, so the value holds from the next call on, whatever the
// variable says; -1 hands the choice back to the variable and its default of 1.
void QORMfBRepFLAGS::set_ZVR_PROCESS_EDGE_FILLET_MGN18(int value) {
  Cached(Switch::ZVR_PROCESS_EDGE_FILLET_MGN18) = value;
}

// Replaces both the default of 0 and the variable's number, whether or not the switch has been
// read before.
void QORMfBRepFLAGS::set_VERIFY_UPDATE_IMPROVE_STAB(int value) { Cached(Switch::VERIFY_UPDATE_IMPROVE_STAB) = value; }

// The sentinel of this row is -999, so -1 can be stored here and is kept as a value; -999 is what
// makes the variable be read again.
void QORMfBRepFLAGS::set_VERIFY_UPDATE_SORT_FEATURES(int value) { Cached(Switch::VERIFY_UPDATE_SORT_FEATURES) = value; }

// May be called before or after the first read, because Read looks at the flag at each call and
// does not cache it.
void QORMfBRepFLAGS::Set_GEOMETRIC_REROUTE_ON_UPDATE_ERROR(bool value) { rerouteOnUpdateErrorForced = value; }

// Tells only whether the switch is forced. With the variable defined and nothing forced, this
// returns false while the accessor GEOMETRIC_REROUTE_ON_UPDATE_ERROR returns true.
bool QORMfBRepFLAGS::Get_GEOMETRIC_REROUTE_ON_UPDATE_ERROR() { return rerouteOnUpdateErrorForced; }
