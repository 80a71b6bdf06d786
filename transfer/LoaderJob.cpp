#include "link/PortSerie.h"
#include "base/ResultCode.h"
#include "transfer/JobContext.h"
#include "transfer/JobSteps.h"
#include "transfer/Jobs.h"

#include <QCoreApplication>

namespace {
}

int sendLoaderJob(JobContext &context)
{
    //: The transfer window's caption.
    context.setCaption(QCoreApplication::translate("LoaderJob", "Sending Loader File..."));
    JobState &state = context.state();
    state.status = 0;
    PortSerie &port = context.port();
    if (port.OpenActive() != 0) {
        // Nothing was sent: the caller must not go on as if the loader were running.
        port.Close();
        return ResultCode::NotFreePort;
    }
    port.SetChannelLog(true);

    context.setFileText(QCoreApplication::translate("LoaderJob", "Begin Data Transmit"));
    context.pump();
    const int result = loaderStage(context, LoaderUse::Transfer);
    if (result < 0)
        state.status = result;

    port.SetChannelLog(false);
    port.Close();
    return state.status;
}
