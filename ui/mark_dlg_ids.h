#pragma once
// Resource numbers of the marking dialog: its template, its controls, its icons, its timer.

// Template.
enum : unsigned { IDD_MARK = 17001 };

// Controls of template 17001.
enum : int {
  IDC_QUIT = 1,  // the default button (IDOK)
  IDC_PART_LABEL = 17004,
  IDC_PART_COUNT = 17005,
  IDC_TOTAL_LABEL = 17006,
  IDC_TOTAL_PARTS = 17007,
  IDC_CONTINUOUS = 17008,
  IDC_MARK = 17009,
  IDC_PARAM = 17010,
  IDC_MARK_SELECTED = 17012,
  IDC_RESET_COUNT = 17013,
  IDC_PART_TIME_LABEL = 17015,
  IDC_TOTAL_TIME_LABEL = 17016,
  IDC_PART_TIME = 17019,
  IDC_TOTAL_TIME = 17020,
  IDC_STATUS = 17021,
  IDC_LIGHT = 17023,
  IDC_POS_LABEL = 17024,
  IDC_ORIGIN = 17027,
  IDC_ORIGIN_POS = 17028,
  IDC_POSITION = 17029,
  IDC_STEP = 17030,
  IDC_STEP_LABEL = 17031,
  IDC_SAVE = 17034,
  IDC_SPECIAL = 17035,
  IDC_MOVE_UP = 17036,
  IDC_MOVE_DOWN = 17037,
  IDC_MOVE_BOTTOM = 17038,
  IDC_INVERT = 17061,
  IDC_ADD = 17085,
  IDC_COND_LIST = 17087,
  IDC_DELETE = 17089,
  IDC_LOAD = 17125,
  IDC_SAVE_AS = 17127,
  IDC_MOVE_TOP = 17128,
  // The device's status window; the dialog has no such control.
  IDC_DEV_STATUS = 15214,
};

// Icons of the four move buttons.
enum : unsigned {
  IDI_MOVE_TOP = 17006,
  IDI_MOVE_UP = 17007,
  IDI_MOVE_DOWN = 17008,
  IDI_MOVE_BOTTOM = 17009,
};

// The dialog's one timer and its period.
enum : unsigned { kMarkTimerId = 10, kMarkTimerMs = 100 };
