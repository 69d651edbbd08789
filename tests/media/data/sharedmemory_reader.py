#!/usr/bin/python3
# Reads a VASK_External block the way another program would: waits for a whole picture
# (an even frame sequence that did not change during the copy), prints the header as JSON
# and writes the picture bytes to the given file.
import json, mmap, os, struct, sys, time

name, picture_path, min_frames = sys.argv[1], sys.argv[2], int(sys.argv[3])
fd = os.open("/dev/shm/" + name, os.O_RDONLY)
block = mmap.mmap(fd, 0, prot=mmap.PROT_READ)
os.close(fd)

def u32(offset): return struct.unpack_from("<I", block, offset)[0]
def i32(offset): return struct.unpack_from("<i", block, offset)[0]
def u64(offset): return struct.unpack_from("<Q", block, offset)[0]

deadline = time.monotonic() + 20
picture = None
while time.monotonic() < deadline:
    before = u64(64)
    if before % 2 == 0 and u64(72) >= min_frames:
        header_size, stride, height = u32(12), u32(24), i32(20)
        data = block[header_size:header_size + stride * height]
        if u64(64) == before:
            picture = data
            seq = before
            break
    time.sleep(0.002)
if picture is None:
    print(json.dumps({"error": "no whole picture"}))
    sys.exit(1)
with open(picture_path, "wb") as out:
    out.write(picture)
print(json.dumps({
    "magic": block[0:8].decode("latin-1"), "version": u32(8), "headerSize": u32(12),
    "width": i32(16), "height": i32(20), "stride": u32(24), "pixelFormat": u32(28),
    "frameRateNum": u32(32), "frameRateDen": u32(36), "audioRate": u32(40),
    "audioChannels": u32(44), "audioRingFrames": u32(48), "active": u32(52),
    "frameSeq": seq, "framesWritten": u64(72), "frameTimeNs": u64(80),
    "audioFramesWritten": u64(88), "blockSize": len(block),
    "restZero": not any(block[96:4096]),
}))
