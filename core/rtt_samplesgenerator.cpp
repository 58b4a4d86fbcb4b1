#include "rtt_samplesgenerator.h"

RTT_SamplesGenerator::RTT_SamplesGenerator(QObject *parent, qint64 startDelaySeconds, bool maxPerBucket)
    : QObject(parent), samples(nullptr, startDelaySeconds, maxPerBucket)
{
    connect(&samples, &RTT_Samples::sampleAdded, this, &RTT_SamplesGenerator::sampleAdded);
    connect(&samples, &RTT_Samples::samplesCleared, this, &RTT_SamplesGenerator::samplesCleared);
}
