#pragma once

// Every failure code of the program, by name. The numbers are the ones the user sees beside a
// message ("Communication Error (-96)") and reads out over the phone, so they never change; 0
// and the positive results mean success (but for one, at the end) and have no name here.
//
// The codes travel between parts as plain ints (a job's result, the job state's status, a link
// call that returns a byte count or a code), so the enumerators convert to int by themselves;
// they are always written qualified, ResultCode::CommunicationError, never as a bare number.
// Messages are keyed on them in base/MessageText.cpp.
namespace ResultCode {

enum Code : int {
    // The link's own codes, passed through unchanged.
    OpenFailed = -1, // the port could not be opened, configured or closed
    NoMemory = -2, // no memory for the frame
    SystemRefused = -3, // the system refused a read or a write
    TimedOut = -4,
    MeterRefused = -5, // the meter answered NAK
    AnswerTooLong = -6, // more bytes than the caller allows
    // -1 said by a part above the link: a call that fails with no code of its own, and a search
    // that found no meter on any port (the window then says "Not recognized equipment").
    Failed = -1,
    NoMeterFound = -1,

    // Files a job streams or writes.
    LoaderNotFound = -13,
    CommandFileNotOpened = -14,
    FirmwareFileNotOpened = -15,
    NoChannelPlan = -16,
    TooManyPlans = -17, // more than ten plans in a group
    FileNotWritten = -18,

    FileNameNotFound = -32,
    // One code per field the plan editor checks.
    IncorrectChannelName = -33,
    IncorrectFrequency = -34,
    IncorrectActivatedOption = -35,
    IncorrectDigitalOption = -36,
    IncorrectAudioFrequency = -37,
    IncorrectPlanName = -38,
    IncorrectBandwidth = -43,
    // Codes with the text of one above that nothing here returns any more; kept so a meter or a
    // note that gives one still reads the same.
    IncorrectChannelName39 = -39,
    IncorrectFrequency40 = -40,
    IncorrectActivatedOption41 = -41,
    IncorrectDigitalOption42 = -42,
    IncorrectBandwidth44 = -44,
    // A file that cannot be opened, read as what it should be, or written.
    FileNotUsable = -65,
    IncorrectChannelName66 = -66,
    IncorrectFrequency67 = -67,
    IncorrectBandwidth68 = -68,
    IncorrectSymbolRate70 = -70,
    IncorrectSymbolRate = -71,
    IncorrectSymbolRate72 = -72,
    IncorrectAnnex = -73,
    IncorrectModulation = -74,
    IncorrectAttenuator = -75,
    IncorrectAnnex76 = -76,
    IncorrectModulation77 = -77,
    IncorrectAttenuator78 = -78,

    // What an upgrade does to the meter's program and options.
    Downgrade = -80,
    OptionLost = -81,
    SameState = -82,
    UpgradeAndDownOption = -83,
    DowngradeAndUpOption = -84,
    DowngradeAndAddOption = -85,
    AddOption = -86,

    NotFreePort = -87, // the port could not be opened
    UnableToOpenFile = -88, // a file the user picked cannot be read
    UnableToOpenCommunication = -89,
    NoChannel = -90,
    UpdateEnded = -91, // the upgrade's last word: information, not an error
    StateNotSaved = -92,
    UnableToSaveFile = -93,
    StateNotSavedForUpgrade = -94,
    StateNotSavedForPlan = -95,
    CommunicationError = -96, // its message first offers to search the meter again
    TooManyWindows = -97,
    UserBreak = -98, // Cancel, or a warning the user declined
    NoUpgradeFiles = -99,
    MultiloggerNotSupported = -100,
    UnableToInsertChannel = -101,
    SymbolRateOver7000 = -102,
    AudioModeNotValid = -103,
    CommunicationError110 = -110,
    CommunicationError111 = -111,
    FrequencyOver50MHz = -113,
    IncorrectFileFormat = -153,
    IncorrectOffset = -213,
    NoPlanLibrary = -250,
    FileAlreadyExists = -251,
    WrongModelSelected = -252, // the model chosen is not the meter found
    NotRecognized = -253,
    NoMainProgram = -254, // a meter without its main program could not be reset
    AnotherInstance = -255,

    // The one failure with a positive number: a logger or plan job whose port did not open.
    // It has no message, so the window shows nothing for it.
    JobPortNotOpened = 54,
};

} // namespace ResultCode
