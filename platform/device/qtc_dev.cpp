// The simulated controller: construction, initialisation, ports, laser and command file.
#include "device/mark_list.h"
#include "device/sim_state.h"
#include "seam/host_entity.h"

using device::Arg;

// The private Sim is allocated here and freed by the destructor, so it lives exactly as long as
// the device.
CQtcDev::CQtcDev(int index) : nDevIndex(index), m_pSim(new Sim) { gf_InitQtcCfg(cfg); }

CQtcDev::~CQtcDev() { delete m_pSim; }

int CQtcDev::InitQtc(int mode, int flag) {
  return device::Call(*m_pSim, device::Op::InitQtc, {Arg(mode), Arg(flag)}, [&](uint64_t) {
    Sim& s = *m_pSim;
    // Refused inside a blocking operation, because the steps below would empty the list under it.
    // Axes, input levels, laser fault, injected faults and trace are left as they were.
    if (s.bBusy) return kQtcCannotRun;
    s.bInit = true;
    s.wOutputs = 0;
    wOutImage = 0;
    s.list.clear();
    s.listPoints = 0;
    s.bLaserAsleep = false;
    return kQtcOk;
  });
}

int CQtcDev::ReadPort(uint16_t& value) {
  return device::Call(*m_pSim, device::Op::ReadPort, {}, [&](uint64_t seq) {
    Sim& s = *m_pSim;
    if (!s.bInit) return kQtcCannotRun;
    // Call has already applied the inputs that fell due, so this image is current; on failure
    // value stays untouched.
    value = wInImage = s.wInputs;
    if (auto* args = s.trace.ArgsOf(seq)) args->push_back(Arg(int{value}));
    return kQtcOk;
  });
}

int CQtcDev::WritePort(uint16_t value) {
  return device::Call(*m_pSim, device::Op::WritePort, {Arg(int{value})}, [&](uint64_t) {
    Sim& s = *m_pSim;
    if (!s.bInit) return kQtcCannotRun;
    s.wOutputs = wOutImage = value;
    return kQtcOk;
  });
}

int CQtcDev::CheckLaserState(int mode) {
  return device::Call(*m_pSim, device::Op::CheckLaserState, {Arg(mode)}, [&](uint64_t) {
    Sim& s = *m_pSim;
    // The answers here are 1 for ready and 0 for not. Returning early also leaves a faulted laser
    // asleep.
    if (!s.bInit || s.bLaserFault) return 0;
    s.bLaserAsleep = false;  // asking wakes a sleeping laser
    return 1;
  });
}

// The argument is only traced; the answer depends on bBusy alone.
int CQtcDev::ExecMarkCmdFile(int before) {
  return device::Call(*m_pSim, device::Op::ExecMarkCmdFile, {Arg(before)},
                      [&](uint64_t) { return m_pSim->bBusy ? kQtcCannotRun : kQtcOk; });
}

// A null entity answers 0.
int CQtcDev::IsEntWillChange(CEntity* entity) {
  return device::Call(*m_pSim, device::Op::IsEntWillChange, {device::EntitySummaryJson(entity)},
                      [&](uint64_t) { return entity && device::WillChange(*entity) ? 1 : 0; });
}

void CQtcDev::IsSleepTimeCloseLaser() {
  device::CallVoid(*m_pSim, device::Op::IsSleepTimeCloseLaser, {}, [&] {
    if (m_pSim->bInit) m_pSim->bLaserAsleep = true;
  });
}
