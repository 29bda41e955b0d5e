#pragma once
// The switch board of the B-rep modeler.

/// Development, debug and compatibility switches of the B-rep modeler, read from the process environment.
/// A switch is read on its first use and kept for the rest of the process; a few can be forced in process
/// through their setters. Nothing here fails: an undefined or malformed variable gives the switch's default,
/// or what the decimal conversion of its text yields. The switches, their variables, defaults and rules
/// are one table in the source; the functions below only read it.
class QORMfBRepFLAGS {
 public:
  QORMfBRepFLAGS() = delete;

  /// @name Presence switches: on when the variable is defined, whatever its text.
  ///@{
  static bool ALLOW_GEOMETRIC_REROUTE_ON_UPGRADE();
  static bool BREP_MODE_DEBUG();
  static bool BRIDGE_INTRA_PART();
  static bool CONTROL_WIRE_POINTONEDGE();
  static bool DEACTIV_NOTIF_DESTROYED_BODY();
  static bool DEACTIVATE_BREPACCESS_ON_FEATURE_NEW_MANAGEMENT();
  static bool FORCE_ATTR_AND_COLORS_ON_CPARWL();
  static bool INACTIVE_BRIDGE_IMPORT_SUBELEM();
  static bool NEW_INST_DATUM();
  static bool NEW_UDF();
  static int NO_SEMANTIC_EDGE_GEOM_STD_REROUTE();
  static int NO_SEMANTIC_EDGE_REPLACE();
  static int NO_SEMANTIC_EDGE_SUPPA_REPLACE();
  static int OldModeForLinkToGS();
  static int OldStreamForBRepModeCont();
  static bool QORMFBREP_REROUTE_AUTO_GEOM();
  static bool QORMFBREP_REROUTE_AUTO_GEOM_FOR_JOIN();
  static bool QORMFBREP_REROUTE_BIREDGE_DEBUG();
  static bool QORMFBREP_REROUTE_EDGE_ON_FACES();
  static bool QORMFBREP_REROUTE_NEWDEV();
  static bool QORMFBREP_REROUTE_ON_FB_IMPACTED();
  static int SEMANTIC_EDGE_GEOM_FAR_REROUTE();
  static int SEMANTIC_EDGE_GEOM_MAP_REROUTE();
  static int SEMANTIC_EDGE_ISSAMERESULT_INSIDE_ISSAME();
  static int VERIFY_UPDATE_NO_INTERNALYT();
  static bool Zvr_RZLFeatureMonitor();
  ///@}

  /// @name Inverse presence switches: on unless the variable is defined.
  ///@{
  static bool NEW_UNGROUP();
  static bool NO_CHECK_ON_SIMPLIF_FATHERS();
  static int NO_FORCE_ID_ON_SYMBOLICLINK();
  static bool OPTIMIZATION2_CCP_LIST();
  static bool QORMFBREP_BREPFTR_REPLACE();
  static bool QORMFBREP_DEBUG_NO_GEOMETRIC_REROUTE_ON_UPDATE_ERROR();
  static bool QORMFBREP_REROUTE_DELEG_CURPAR();
  static bool REROUTE_BRIDGE();
  static bool SketchSubElemInBRepMode();
  static int ZVR_ACTIVE_AXISONEDGE();
  static bool NEW_MF_RESOLVE_SYMBOLIC_LINK_INACTIVATE();
  ///@}

  /// @name Numeric switches: the variable's text read as a decimal integer, else the default.
  ///@{
  static int ACTIV_CHECK_JOURNAL();
  static int ACTIVATE_MFCHECK_TOPOGN_MACRO();
  /// With the variable at -1, fills the outputs from the six box variables (XMIN to ZMAX) up to the first
  /// undefined one, and answers -1 when all six were there, else 0. Answers -1 and writes nothing when an
  /// output is missing.
  static int DEBUG_CREATION_IMPORT_RELIMITE(double* xmin, double* xmax, double* ymin, double* ymax, double* zmin,
                                            double* zmax);
  static int DEBUG_SYNCHRO_IMPORT_RELIMITE();
  static int DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE();
  static int DEBUG_ZVR_EXTRACTED_CELLS_IMPORT_RELIMITE();
  static int DEBUG_ZVR_EXTRACTED_NODES_IMPORT_RELIMITE();
  /// Its units, tens and hundreds, when above 0, also set the B-rep feature, semantic-edge and selector
  /// versions below.
  static int FBALL_CHANGE_VERSION_TO_CURRENT();
  static int FBQORMFBREP_CHANGE_VERSION_TO_CURRENT();
  static int FBSELECTOR_CHANGE_VERSION_TO_CURRENT();
  static int FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT();
  static int QORMFBREP_REROUTE_BASIC_SELECTOR_CUTTING();
  static int SEMANTIC_EDGE_ADD_AS_IMPACTED();
  static int SEMANTIC_EDGE_ALLOW_ABSENCE_FIRSTOPERAND();
  static int SEMANTIC_EDGE_ANALYSE_PARENTS();
  static int SEMANTIC_EDGE_ARROW_DIRECTION();
  static int SEMANTIC_EDGE_ARROW_POSITION_ON_INIT();
  static int SEMANTIC_EDGE_BETTER_DETECTION();
  static int SEMANTIC_EDGE_CLOSED_TRANSLATEIFNEGATIVE();
  static int SEMANTIC_EDGE_DBG_SHUNTE_AUTOMATIC_SELECTION();
  static int SEMANTIC_EDGE_DBG_SUCCESS_WITH_MSECO();
  static int SEMANTIC_EDGE_DBG_VERIFY_HELP_VISU();
  static int SEMANTIC_EDGE_DIRECT_PARENTS();
  static int SEMANTIC_EDGE_FUNCSPEC_SMALA_REPLACE();
  static int SEMANTIC_EDGE_GEOM_CONTROL_REROUTE();
  static int SEMANTIC_EDGE_GEOMREROUTE_USE_PREVIOUS_ORIENTATION();
  static int SEMANTIC_EDGE_GETBORDEREDFACES();
  static int SEMANTIC_EDGE_INIT_VERIFY_CUT();
  static int SEMANTIC_EDGE_INVERSE_FROM_SEMANTIC_VISIBLE();
  static int SEMANTIC_EDGE_MAKESAMEIEPARAMETERS();
  static int SEMANTIC_EDGE_MANAGE_CLOSED_MIT_POINT_ON();
  static int SEMANTIC_EDGE_MANAGE_ORIENTATION();
  static int SEMANTIC_EDGE_MSECO();
  static int SEMANTIC_EDGE_NAMING_SINGLE();
  static int SEMANTIC_EDGE_NEW_CELLS_INTERSECT();
  static int SEMANTIC_EDGE_NO_FIRSTOPERAND_FOR_TGTEDGE();
  static int SEMANTIC_EDGE_NOT_NAMING_FEATURE_MAKE_TGTEDGE();
  static int SEMANTIC_EDGE_ORDEREDLINK();
  static int SEMANTIC_EDGE_ORIENTATION_AUTOMATIC_SELECTION();
  static int SEMANTIC_EDGE_ORIENTATION_OLD_TGTEDGE();
  static int SEMANTIC_EDGE_PERFO_FIRST();
  static int SEMANTIC_EDGE_PERFOS_MSECO();
  static int SEMANTIC_EDGE_RATTRAP_NONFATAL_CONFIGURATION();
  static int SEMANTIC_EDGE_REROUTE_AUTOMATIC_EVOLUTION();
  static int SEMANTIC_EDGE_REROUTE_BETTER_STRATEGY();
  static int SEMANTIC_EDGE_REROUTE_CONVEXITY();
  static int SEMANTIC_EDGE_REROUTE_HELP_VISU();
  static int SEMANTIC_EDGE_REROUTE_PROPOSAL_EVOLUTION();
  static int SEMANTIC_EDGE_SIMPLIFIED();
  static int SEMANTIC_EDGE_STANDARD_MULTI_OPERANDES();
  static int SEMANTIC_EDGE_SUBELEM_PERCENT_REROUTE();
  static int SEMANTIC_EDGE_VERIFY_SELECTION_ALIVE();
  static int VERIFY_UPDATE_EXPECTED_RETURNCODE();
  static int VERIFY_UPDATE_GO_PCS();
  static int VERIFY_UPDATE_IMPROVE_STAB();
  static int VERIFY_UPDATE_LA_TOTALE();
  static int VERIFY_UPDATE_SORT_FEATURES();
  static int ZV_ACTIVE_IMPORT_TO_BIGGER_SCALE();
  static int ZVR_ACTIVE_NAME_ALIAS_QORMFBREPFTR();
  static int ZVR_ACTIVE_SCOPESORTER_ISSYNCHRO();
  static int ZVR_ACTIVE_SETAUTONAMEFATHER_FBREP();
  static int ZVR_BODYGROUPINGINFORMATION_FOLLOWED_ONLY();
  static int ZVR_EXTEND_RULE_MGN17();
  static int ZVR_IMPORT_UPGRADE_ALLOW_GEOM_REROUTE();
  static int ZVR_IR355349_INSTANCIATEDATUM_THROW_WHEN_SHAREDBODY();
  static int ZVR_IR397141_USE_GLOBAL_RZL_HASHTABLE();
  static int ZVR_ISOLATE_IR451251();
  static int ZVR_MAYUSE_RULE_MGN18();
  static int ZVR_NONSHARPEDGE_GEOMREROUTE();
  static int ZVR_NONSHARPEDGE_MANUALREROUTE();
  static int ZVR_PROCESS_EDGE_FILLET_MGN18();
  static int ZVR_REPLACE_ON_FTA_FBCDYNAMIC_ON_INSERT();
  static int ZVR_REPLACE_SEPARATE_SELECTION_NORMAL_AND_INTERSECTION();
  static int ZVR_SEMANTIC_EDGE_ORIENTATION_R22SP5_FIX();
  static int ZVR_SHUNTE_REMOVEALLSCOPEPARENTS();
  static int ZVR_SUPRESS_ALL_DYNAMIC_LINK_IN_MANAGER();
  ///@}

  /// @name Switches with a rule of their own.
  ///@{
  /// 3 when "NO_CACHE_FOR_COLORS" is undefined; else 2 or 3 for exactly that text, 0 for any other.
  static int CACHE_FOR_COLORS();
  /// On when forced in process or when the variable is defined.
  static bool GEOMETRIC_REROUTE_ON_UPDATE_ERROR();
  /// Whether the host level "NEW_DELEGATION_SYSTEM" is active.
  static bool NEW_DELEGATION_SYSTEM_();
  /// On unless "NO_QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE" is defined.
  static bool QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE();
  /// Always -1: the reroute's debug output stays off.
  static int QORMFBREP_REROUTE_DEBUG();
  /// On by default; DISABLE_ wins over ENABLE_, and SWITCH_ inverts last.
  static bool ZVR_FIND_CORRESP_NODES_IN_BRIDGE_CACHE();
  /// Off by default; DISABLE_ wins over ENABLE_, and SWITCH_ inverts last.
  static bool ZVR_USE_GENEABREPFINDER_ON_VOLUMES();
  ///@}

  /// @name Values forced in process. Each overrides the default and the variable until the next call;
  /// storing the not-yet-read mark (-1, or -999 for the sort switch) makes the next read look again.
  ///@{
  static void set_ACTIV_CHECK_JOURNAL(int value);
  static void set_FBQORMFBREP_CHANGE_VERSION_TO_CURRENT(int value);
  static void set_FBSELECTOR_CHANGE_VERSION_TO_CURRENT(int value);
  static void set_FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT(int value);
  static void set_ZVR_PROCESS_EDGE_FILLET_MGN18(int value);
  static void set_VERIFY_UPDATE_IMPROVE_STAB(int value);
  static void set_VERIFY_UPDATE_SORT_FEATURES(int value);
  static void Set_GEOMETRIC_REROUTE_ON_UPDATE_ERROR(bool value);
  /// The in-process override alone, without looking at the variable.
  static bool Get_GEOMETRIC_REROUTE_ON_UPDATE_ERROR();
  ///@}
};
