<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>accounts::AlarmSigning</name>
    <message>
        <source>%1 may not acknowledge alarms</source>
        <translation>%1 无权确认报警</translation>
    </message>
    <message>
        <source>%1 may not sign</source>
        <translation>%1 无权签名</translation>
    </message>
    <message>
        <source>a signature needs a login</source>
        <translation>签名需要先登录</translation>
    </message>
</context>
<context>
    <name>accounts::LoginSettings</name>
    <message>
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not &quot;name = number&quot;</source>
        <translation>%1：“%2”不是“名称 = 数字”</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a setting (idle-minutes, failures-to-lock, lock-minutes)</source>
        <translation>%1：“%2”不是设置项（idle-minutes、failures-to-lock、lock-minutes）</translation>
    </message>
    <message>
        <source>%1: %2 = %3 is outside %4..%5</source>
        <translation>%1：%2 = %3 不在 %4..%5 之内</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 无法读取：%2</translation>
    </message>
</context>
<context>
    <name>accounts::LoginSettingsChange</name>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 不在 %3..%4 之内</translation>
    </message>
    <message>
        <source>only an administrator changes the login settings</source>
        <translation>只有管理员可以修改登录设置</translation>
    </message>
</context>
<context>
    <name>accounts::ReportSigning</name>
    <message>
        <source>%1 may not sign</source>
        <translation>%1 无权签名</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>no report export in %1 recorded these bytes (sha256 %2): the file was changed after it was written, or not written there</source>
        <translation>%1 中没有导出报告记录过这些字节（sha256 %2）：文件在写出后被改动过，或并非在此写出</translation>
    </message>
</context>
<context>
    <name>accounts::WindowLogin</name>
    <message>
        <source>无法核对登录：%1</source>
        <translation>无法核对登录：%1</translation>
    </message>
    <message>
        <source>账户已锁定，至 %1 解除。</source>
        <translation>账户已锁定，至 %1 解除。</translation>
    </message>
    <message>
        <source>用户名或密码错误；账户已锁定，至 %1 解除。</source>
        <translation>用户名或密码错误；账户已锁定，至 %1 解除。</translation>
    </message>
    <message>
        <source>用户名或密码错误，或账户已停用。</source>
        <translation>用户名或密码错误，或账户已停用。</translation>
    </message>
    <message>
        <source>操作员</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>审核员</source>
        <translation>审核员</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>下载记录</source>
        <translation>下载记录</translation>
    </message>
    <message>
        <source>写入记录仪</source>
        <translation>写入记录仪</translation>
    </message>
    <message>
        <source>电子签名</source>
        <translation>电子签名</translation>
    </message>
    <message>
        <source>确认报警</source>
        <translation>确认报警</translation>
    </message>
    <message>
        <source>修改限值</source>
        <translation>修改限值</translation>
    </message>
    <message>
        <source>修改校准</source>
        <translation>修改校准</translation>
    </message>
    <message>
        <source>管理账户</source>
        <translation>管理账户</translation>
    </message>
    <message>
        <source>无法在程序文件夹中记下账户已启用（%1）：存档无法连接时将无法核对登录。</source>
        <translation>无法在程序文件夹中记下账户已启用（%1）：存档无法连接时将无法核对登录。</translation>
    </message>
    <message>
        <source>本机的存档已启用账户，但存档现在无法连接（%1），无法核对登录：在存档可以连接并登录之前，不会记录、下载或写入记录仪。</source>
        <translation>本机的存档已启用账户，但存档现在无法连接（%1），无法核对登录：在存档可以连接并登录之前，不会记录、下载或写入记录仪。</translation>
    </message>
    <message>
        <source>本存档已启用账户，请登录。</source>
        <translation>本存档已启用账户，请登录。</translation>
    </message>
    <message>
        <source>请先登录，再%1。</source>
        <translation>请先登录，再%1。</translation>
    </message>
    <message>
        <source>账户 %1（%2）无权%3。</source>
        <translation>账户 %1（%2）无权%3。</translation>
    </message>
    <message>
        <source>请先登录。</source>
        <translation>请先登录。</translation>
    </message>
    <message>
        <source>无法核对密码：%1</source>
        <translation>无法核对密码：%1</translation>
    </message>
    <message>
        <source>%1 分钟无操作，已退出登录，请重新登录。</source>
        <translation>%1 分钟无操作，已退出登录，请重新登录。</translation>
    </message>
</context>
<context>
    <name>analysis</name>
    <message>
        <source> 至 </source>
        <translation> 至 </translation>
    </message>
    <message>
        <source>（</source>
        <translation>（</translation>
    </message>
    <message>
        <source>）</source>
        <translation>）</translation>
    </message>
    <message>
        <source>记录覆盖率：</source>
        <translation>记录覆盖率：</translation>
    </message>
    <message>
        <source>（按记录仪的记录间隔计）</source>
        <translation>（按记录仪的记录间隔计）</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <source>范围开始处缺失：</source>
        <translation>范围开始处缺失：</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>范围末尾缺失：</source>
        <translation>范围末尾缺失：</translation>
    </message>
    <message>
        <source>范围内记录间断：</source>
        <translation>范围内记录间断：</translation>
    </message>
    <message>
        <source>%1 处，共 %2</source>
        <translation>%1 处，共 %2</translation>
    </message>
    <message>
        <source>本范围内没有记录</source>
        <translation>本范围内没有记录</translation>
    </message>
    <message>
        <source>%1天 %2</source>
        <translation>%1天 %2</translation>
    </message>
</context>
<context>
    <name>analysis_page</name>
    <message>
        <source>无法打开或创建</source>
        <translation>无法打开或创建</translation>
    </message>
    <message>
        <source>存档或其文件夹只读，无法写入</source>
        <translation>存档或其文件夹只读，无法写入</translation>
    </message>
    <message>
        <source>磁盘已满，无法写入</source>
        <translation>磁盘已满，无法写入</translation>
    </message>
    <message>
        <source>另一个程序正在使用，存档被锁定</source>
        <translation>另一个程序正在使用，存档被锁定</translation>
    </message>
    <message>
        <source>不是可读的存档，也无法改名保留</source>
        <translation>不是可读的存档，也无法改名保留</translation>
    </message>
    <message>
        <source>由更新版本的程序建立，保持原样未改动</source>
        <translation>由更新版本的程序建立，保持原样未改动</translation>
    </message>
    <message>
        <source>不接受所给的数据</source>
        <translation>不接受所给的数据</translation>
    </message>
    <message>
        <source>此版本无法访问这种地址</source>
        <translation>此版本无法访问这种地址</translation>
    </message>
    <message>
        <source>所在的服务器无法连接或拒绝了连接</source>
        <translation>所在的服务器无法连接或拒绝了连接</translation>
    </message>
    <message>
        <source>数据库出错</source>
        <translation>数据库出错</translation>
    </message>
    <message>
        <source>
（%1）</source>
        <translation>
（%1）</translation>
    </message>
    <message>
        <source>记录存档 %1 不是可读的存档，已改名保留为 %2，并新建了一个存档。</source>
        <translation>记录存档 %1 不是可读的存档，已改名保留为 %2，并新建了一个存档。</translation>
    </message>
    <message>
        <source>记录存档 %1 %2。记录未存入存档；下载、处理数据、记录文件和导出照常进行。</source>
        <translation>记录存档 %1 %2。记录未存入存档；下载、处理数据、记录文件和导出照常进行。</translation>
    </message>
    <message>
        <source>记录存档 %1 %2。这次下载的记录已存入本机 %3 的待发送区（共 %4 次下载），下次合并或执行 logger-tool archive sync 时发送到服务器；下载、处理数据、记录文件和导出照常进行。</source>
        <translation>记录存档 %1 %2。这次下载的记录已存入本机 %3 的待发送区（共 %4 次下载），下次合并或执行 logger-tool archive sync 时发送到服务器；下载、处理数据、记录文件和导出照常进行。</translation>
    </message>
    <message>
        <source>%1：记录存档 %2 %3。</source>
        <translation>%1：记录存档 %2 %3。</translation>
    </message>
    <message>
        <source>记录存档 %1 %2。审计记录未存入存档；对记录仪的写入和读取照常进行。</source>
        <translation>记录存档 %1 %2。审计记录未存入存档；对记录仪的写入和读取照常进行。</translation>
    </message>
    <message>
        <source>记录存档 %1 %2。审计记录已存入本机 %3 的待发送区（共 %4 条），下次合并、执行 logger-tool archive sync 或下一条审计记录送达服务器时发送；对记录仪的写入和读取照常进行。</source>
        <translation>记录存档 %1 %2。审计记录已存入本机 %3 的待发送区（共 %4 条），下次合并、执行 logger-tool archive sync 或下一条审计记录送达服务器时发送；对记录仪的写入和读取照常进行。</translation>
    </message>
    <message>
        <source>（校准已过期）</source>
        <translation>（校准已过期）</translation>
    </message>
    <message>
        <source>（校准本范围内到期）</source>
        <translation>（校准本范围内到期）</translation>
    </message>
    <message>
        <source>（未校准）</source>
        <translation>（未校准）</translation>
    </message>
    <message>
        <source>%1：没有校准记录</source>
        <translation>%1：没有校准记录</translation>
    </message>
    <message>
        <source>%1：证书 %2，校准 %3，到期 %4，%5（%6）</source>
        <translation>%1：证书 %2，校准 %3，到期 %4，%5（%6）</translation>
    </message>
    <message>
        <source>传感器序列号</source>
        <translation>传感器序列号</translation>
    </message>
    <message>
        <source>校准日期</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>到期日期</source>
        <translation>到期日期</translation>
    </message>
    <message>
        <source>校准证书</source>
        <translation>校准证书</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>校准点 (标准/读数)</source>
        <translation>校准点 (标准/读数)</translation>
    </message>
    <message>
        <source>录入</source>
        <translation>录入</translation>
    </message>
    <message>
        <source>与其审计记录不符，不用于修正</source>
        <translation>与其审计记录不符，不用于修正</translation>
    </message>
    <message>
        <source>校准记录未保存：</source>
        <translation>校准记录未保存：</translation>
    </message>
    <message>
        <source>%1 未导入，有 %2 行不符：
%3</source>
        <translation>%1 未导入，有 %2 行不符：
%3</translation>
    </message>
    <message>
        <source>%1：导入了 %2 条，其后出错：%3</source>
        <translation>%1：导入了 %2 条，其后出错：%3</translation>
    </message>
    <message>
        <source>%1：读到 %2 条校准记录，新增 %3 条，已有 %4 条</source>
        <translation>%1：读到 %2 条校准记录，新增 %3 条，已有 %4 条</translation>
    </message>
    <message>
        <source>哈希链：尚未校验</source>
        <translation>哈希链：尚未校验</translation>
    </message>
    <message>
        <source>哈希链：正在校验…</source>
        <translation>哈希链：正在校验…</translation>
    </message>
    <message>
        <source>哈希链完好：还没有链节</source>
        <translation>哈希链完好：还没有链节</translation>
    </message>
    <message>
        <source>哈希链完好：%1 链节，链头 %2</source>
        <translation>哈希链完好：%1 链节，链头 %2</translation>
    </message>
    <message>
        <source>（%1 条记录存入于哈希链之前，不在其保护内）</source>
        <translation>（%1 条记录存入于哈希链之前，不在其保护内）</translation>
    </message>
    <message>
        <source>哈希链断裂：%1</source>
        <translation>哈希链断裂：%1</translation>
    </message>
    <message>
        <source>（另有 %1 处不符）</source>
        <translation>（另有 %1 处不符）</translation>
    </message>
    <message>
        <source>%1 个链节，链头摘要 SHA-256：%2</source>
        <translation>%1 个链节，链头摘要 SHA-256：%2</translation>
    </message>
    <message>
        <source>哈希链未能校验</source>
        <translation>哈希链未能校验</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <source>最后一次合并</source>
        <translation>最后一次合并</translation>
    </message>
    <message>
        <source>最近24小时</source>
        <translation>最近24小时</translation>
    </message>
    <message>
        <source>最近7天</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>最近30天</source>
        <translation>最近30天</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>无传感器</source>
        <translation>无传感器</translation>
    </message>
    <message>
        <source>未确认</source>
        <translation>未确认</translation>
    </message>
    <message>
        <source>通道%1 %2</source>
        <translation>通道%1 %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <source>通道 %1 位置 %2：%3，%4%5</source>
        <translation>通道 %1 位置 %2：%3，%4%5</translation>
    </message>
    <message>
        <source>见于 %1</source>
        <translation>见于 %1</translation>
    </message>
    <message>
        <source>见于 %1 至 %2</source>
        <translation>见于 %1 至 %2</translation>
    </message>
    <message>
        <source>（仅写入，未读回）</source>
        <translation>（仅写入，未读回）</translation>
    </message>
    <message>
        <source>%1：存档中没有该测点的传感器序列号</source>
        <translation>%1：存档中没有该测点的传感器序列号</translation>
    </message>
    <message>
        <source>%1：范围之前和之后没有都读过序列号表，所示序列号未经确认</source>
        <translation>%1：范围之前和之后没有都读过序列号表，所示序列号未经确认</translation>
    </message>
    <message>
        <source>范围内更换过传感器</source>
        <translation>范围内更换过传感器</translation>
    </message>
    <message>
        <source>测点 %1</source>
        <translation>测点 %1</translation>
    </message>
    <message>
        <source>测点 %1 换为 %2（通道 %3 位置 %4，原为 %5），首次见于 %6</source>
        <translation>测点 %1 换为 %2（通道 %3 位置 %4，原为 %5），首次见于 %6</translation>
    </message>
    <message>
        <source>，设置未保存。</source>
        <translation>，设置未保存。</translation>
    </message>
    <message>
        <source>%1的名称或单位超过 %2 个字符</source>
        <translation>%1的名称或单位超过 %2 个字符</translation>
    </message>
    <message>
        <source>%1的%2“%3”不是 ±100000 以内的数字</source>
        <translation>%1的%2“%3”不是 ±100000 以内的数字</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>%1的下限高于上限</source>
        <translation>%1的下限高于上限</translation>
    </message>
    <message>
        <source>%1的报警延时“%2”不是不小于零的分钟数</source>
        <translation>%1的报警延时“%2”不是不小于零的分钟数</translation>
    </message>
    <message>
        <source>“ΔH/R”中的“%1”不是大于零的开尔文数，统计未更新。</source>
        <translation>“ΔH/R”中的“%1”不是大于零的开尔文数，统计未更新。</translation>
    </message>
    <message>
        <source>测点</source>
        <translation>测点</translation>
    </message>
    <message>
        <source>记录数</source>
        <translation>记录数</translation>
    </message>
    <message>
        <source>首条</source>
        <translation>首条</translation>
    </message>
    <message>
        <source>末条</source>
        <translation>末条</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>最小值时间</source>
        <translation>最小值时间</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>最大值时间</source>
        <translation>最大值时间</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>标准差</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>超限次数</source>
        <translation>超限次数</translation>
    </message>
    <message>
        <source>报警次数</source>
        <translation>报警次数</translation>
    </message>
    <message>
        <source>超限总时长</source>
        <translation>超限总时长</translation>
    </message>
    <message>
        <source>最长超限</source>
        <translation>最长超限</translation>
    </message>
    <message>
        <source>测点 %1的%2“%3”不是 0 到 %4 之间、最多一位小数的数字，设置未保存。</source>
        <translation>测点 %1的%2“%3”不是 0 到 %4 之间、最多一位小数的数字，设置未保存。</translation>
    </message>
    <message>
        <source>回差</source>
        <translation>回差</translation>
    </message>
    <message>
        <source>预警带</source>
        <translation>预警带</translation>
    </message>
    <message>
        <source>测点 %1的回差和预警带未保存</source>
        <translation>测点 %1的回差和预警带未保存</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>--program-folder names no folder</source>
        <translation>--program-folder 没有指定文件夹</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>%1 does not match the digest it was queued with: it was changed in the outbox; nothing was sent, and it keeps waiting there</source>
        <translation>%1 与排队时的摘要不符：它在发件箱中被改动过；什么也没有发送，它继续在那里等待</translation>
    </message>
    <message>
        <source>download %1 (batch %2)</source>
        <translation>下载 %1（批次 %2）</translation>
    </message>
    <message>
        <source>entry %1 (key %2)</source>
        <translation>条目 %1（键 %2）</translation>
    </message>
    <message>
        <source>%1 loggers at a station outside 1..%2 (first: %3)</source>
        <translation>%1 个记录仪的站号不在 1..%2 之内（第一个：%3）</translation>
    </message>
    <message>
        <source>%1 loggers with a control character in a site, name, caption or unit, or a point outside 1..%2 (first: %3)</source>
        <translation>%1 个记录仪的地点、名称、标题或单位中含控制字符，或测点不在 1..%2 之内（第一个：%3）</translation>
    </message>
    <message>
        <source>records with value bytes of odd length or none</source>
        <translation>数值字节长度为奇数或为空的记录</translation>
    </message>
    <message>
        <source>records whose values do not match their point count</source>
        <translation>数值个数与测点数不符的记录</translation>
    </message>
    <message>
        <source>records whose stamp is no date of the logger&apos;s clock (2000..2099)</source>
        <translation>时间戳不是记录仪时钟日期（2000..2099）的记录</translation>
    </message>
    <message>
        <source>%1 %2 (first: station %3, site &quot;%4&quot;, stamp %5)</source>
        <translation>%1 条%2（第一条：站号 %3，地点“%4”，时间戳 %5）</translation>
    </message>
    <message>
        <source>no logger %1 in the archive</source>
        <translation>档案中没有记录仪 %1</translation>
    </message>
    <message>
        <source>signature %1 (%2 of %3 %4): its audit entry %5 is gone</source>
        <translation>签名 %1（%3 %4 的%2）：它的审计条目 %5 已不存在</translation>
    </message>
    <message>
        <source>signature %1 does not match its audit entry %2</source>
        <translation>签名 %1 与它的审计条目 %2 不符</translation>
    </message>
    <message>
        <source>signature %1: the chain head it names is not the link before it</source>
        <translation>签名 %1：它所记的链头不是它之前的链节</translation>
    </message>
    <message>
        <source>signature %1: the digest of %2 %3 is not the one its entry %4 recorded</source>
        <translation>签名 %1：%2 %3 的摘要不是其条目 %4 所记录的摘要</translation>
    </message>
    <message>
        <source>audit entry %1 is a signature the archive no longer holds</source>
        <translation>审计条目 %1 是一个档案中已不存在的签名</translation>
    </message>
    <message>
        <source>merge %1</source>
        <translation>合并 %1</translation>
    </message>
    <message>
        <source>audit entry %1</source>
        <translation>审计条目 %1</translation>
    </message>
    <message>
        <source>serial event %1</source>
        <translation>序列号事件 %1</translation>
    </message>
    <message>
        <source>the record of what the archive held when the chain began is gone</source>
        <translation>哈希链开始时档案内容的记录已不存在</translation>
    </message>
    <message>
        <source>link %1 (%2)</source>
        <translation>链节 %1（%2）</translation>
    </message>
    <message>
        <source>%1 does not begin the chain: an entry before it was removed or moved</source>
        <translation>%1 不是链的开头：它之前的一个条目被删除或移动了</translation>
    </message>
    <message>
        <source>%1 does not follow link %2: an entry between them was removed or moved</source>
        <translation>%1 没有接在链节 %2 之后：两者之间的一个条目被删除或移动了</translation>
    </message>
    <message>
        <source>%1 names no kind of entry the chain holds</source>
        <translation>%1 所记的条目种类不在链中</translation>
    </message>
    <message>
        <source>%1: the entry is gone</source>
        <translation>%1：条目已不存在</translation>
    </message>
    <message>
        <source>%1: its content is not what its digest was made of</source>
        <translation>%1：它的内容不是生成其摘要时的内容</translation>
    </message>
    <message>
        <source>%1 is in no link of the chain</source>
        <translation>%1 不在链的任何链节中</translation>
    </message>
    <message>
        <source>%1 records name merge %2, which is not in the chain</source>
        <translation>%1 条记录指向合并 %2，而它不在链中</translation>
    </message>
    <message>
        <source>merge %1 added %2 records, the archive holds %3 of them</source>
        <translation>合并 %1 添加了 %2 条记录，档案中有 %3 条</translation>
    </message>
    <message>
        <source>%1 records belong to no merge; the archive held %2 such records when the chain began</source>
        <translation>%1 条记录不属于任何合并；哈希链开始时档案中有 %2 条这样的记录</translation>
    </message>
    <message>
        <source>the setting of %1 of logger %2 is %3, not what audit entry %4 set: %5</source>
        <translation>记录仪 %2 的 %1 的设置为 %3，不是审计记录 %4 所设的：%5</translation>
    </message>
    <message>
        <source>the setting of %1 of logger %2 is gone; audit entry %3 set: %4</source>
        <translation>记录仪 %2 的 %1 的设置已不在；审计记录 %3 所设的是：%4</translation>
    </message>
    <message>
        <source>%1 does not begin from the chain&apos;s origin: the record of what the archive held when the chain began (%2 merges, %3 records) was changed</source>
        <translation>%1 不是从数据链的起点开始的：数据链启用时存档所含内容的记录（%2 次合并，%3 条记录）被改动过</translation>
    </message>
    <message>
        <source>no space left on the server&apos;s disk, nothing was written</source>
        <translation>服务器磁盘已无剩余空间，未写入任何内容</translation>
    </message>
    <message>
        <source>no space left on the disk, nothing was written</source>
        <translation>磁盘已无剩余空间，未写入任何内容</translation>
    </message>
</context>
<context>
    <name>audit</name>
    <message>
        <source>站号 %1 的记录</source>
        <translation>站号 %1 的记录</translation>
    </message>
    <message>
        <source>新增 %1，已有 %2，跳过 %3</source>
        <translation>新增 %1，已有 %2，跳过 %3</translation>
    </message>
    <message>
        <source>%1 条记录未存入</source>
        <translation>%1 条记录未存入</translation>
    </message>
    <message>
        <source>合并 %1</source>
        <translation>合并 %1</translation>
    </message>
    <message>
        <source>合并 %1，记录 %2 .. %3</source>
        <translation>合并 %1，记录 %2 .. %3</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>站号 %1 的报告，%2 .. %3</source>
        <translation>站号 %1 的报告，%2 .. %3</translation>
    </message>
    <message>
        <source>编制：%1（%2）；审核：%3（%4）</source>
        <translation>编制：%1（%2）；审核：%3（%4）</translation>
    </message>
    <message>
        <source>站点“%2”站号 %1 的记录</source>
        <translation>站点“%2”站号 %1 的记录</translation>
    </message>
    <message>
        <source>读取 %1，新增 %2，已有 %3</source>
        <translation>读取 %1，新增 %2，已有 %3</translation>
    </message>
    <message>
        <source>未导入任何记录</source>
        <translation>未导入任何记录</translation>
    </message>
    <message>
        <source>来自 %1（其数据链为空）</source>
        <translation>来自 %1（其数据链为空）</translation>
    </message>
    <message>
        <source>来自 %1（其数据链完整，%2 个链节，链头 %3）</source>
        <translation>来自 %1（其数据链完整，%2 个链节，链头 %3）</translation>
    </message>
    <message>
        <source>来自 %1（其数据链完整，%2 个链节，链头 %3，%4 条记录存入于其数据链之前）</source>
        <translation>来自 %1（其数据链完整，%2 个链节，链头 %3，%4 条记录存入于其数据链之前）</translation>
    </message>
    <message>
        <source>%1 次合并</source>
        <translation>%1 次合并</translation>
    </message>
    <message>
        <source>采用其名称“%1”</source>
        <translation>采用其名称“%1”</translation>
    </message>
    <message>
        <source>采用 %1 项测点设置</source>
        <translation>采用 %1 项测点设置</translation>
    </message>
    <message>
        <source>采用 %1 个序列号事件，%2 个已有</source>
        <translation>采用 %1 个序列号事件，%2 个已有</translation>
    </message>
    <message>
        <source>%1；中止前已读取 %2 条记录</source>
        <translation>%1；中止前已读取 %2 条记录</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>calibration</name>
    <message>
        <source>未校准</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>有效</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>本范围内到期</source>
        <translation>本范围内到期</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>已过期</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>unknown option --%1</source>
        <translation>未知选项 --%1</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 给了两次</translation>
    </message>
    <message>
        <source>--%1 needs a value: --%1 %2</source>
        <translation>--%1 需要一个值：--%1 %2</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 不带值</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; logger-tool --help lists the commands</source>
        <translation>未知命令“%1”；logger-tool --help 列出所有命令</translation>
    </message>
    <message>
        <source>%1 does not take --%2</source>
        <translation>%1 不接受 --%2</translation>
    </message>
    <message>
        <source>%1 takes no argument &quot;%2&quot;</source>
        <translation>%1 不接受参数“%2”</translation>
    </message>
    <message>
        <source>points</source>
        <translation>测点数</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>%1 (computer %2, drift %3 s)</source>
        <translation>%1（电脑 %2，偏差 %3 秒）</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>无日期</translation>
    </message>
    <message>
        <source>records</source>
        <translation>记录条数</translation>
    </message>
    <message>
        <source>pointer</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>blocks</source>
        <translation>块数</translation>
    </message>
    <message>
        <source>station %1
</source>
        <translation>站号 %1
</translation>
    </message>
    <message>
        <source>ITEM</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>N</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>PARAMETER</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>站号</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>BEFORE</source>
        <translation>原值</translation>
    </message>
    <message>
        <source>WRITTEN</source>
        <translation>写入值</translation>
    </message>
    <message>
        <source>READ BACK</source>
        <translation>读回值</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>%1 needs a subcommand; logger-tool %1 --help lists them</source>
        <translation>%1 需要子命令；logger-tool %1 --help 列出它们</translation>
    </message>
    <message>
        <source>no command given; logger-tool --help lists the commands</source>
        <translation>没有给出命令；logger-tool --help 列出所有命令</translation>
    </message>
    <message>
        <source>station %1: %2 went away</source>
        <translation>站号 %1：%2 已断开</translation>
    </message>
    <message>
        <source>%1 went away; the stations after it were not asked</source>
        <translation>%1 已断开；其后的站未询问</translation>
    </message>
    <message>
        <source>stopped before the end</source>
        <translation>未完成即停止</translation>
    </message>
    <message>
        <source>station %1: %2</source>
        <translation>站号 %1：%2</translation>
    </message>
    <message>
        <source>nothing imported: %1 holds what no download could make: %2</source>
        <translation>未导入任何数据：%1 含有任何下载都不会产生的内容：%2</translation>
    </message>
    <message>
        <source>report: each report written is recorded in the audit trail of %1, and %2; run it as %3 (archive export, stats, sensors and verify only read). Nothing was written</source>
        <translation>report：写出的每份报告都记入 %1 的审计记录，而%2；请以%3运行（archive export、stats、sensors 和 verify 只读取）。未写入任何内容</translation>
    </message>
    <message>
        <source>this role may only read it</source>
        <translation>此角色只能读取它</translation>
    </message>
    <message>
        <source>it or its folder may only be read</source>
        <translation>它或其文件夹只能读取</translation>
    </message>
    <message>
        <source>a role that may also write there</source>
        <translation>也可写入该处的角色</translation>
    </message>
    <message>
        <source>a user who may write it</source>
        <translation>可写入它的用户</translation>
    </message>
    <message>
        <source>%1. Nothing was sent.</source>
        <translation>%1。未发送任何数据。</translation>
    </message>
    <message>
        <source>%1 point settings were set before their changes were audited and are not covered by the chain
</source>
        <translation>%1 个测点设置是在其改动被审计之前设的，不在数据链覆盖之内
</translation>
    </message>
    <message>
        <source>MQTT %1:%2: %3 values published, %4 acknowledged, %5 dropped%6</source>
        <translation>MQTT %1:%2：已发布 %3 个值，已确认 %4 个，丢弃 %5 个%6</translation>
    </message>
</context>
<context>
    <name>cli::AlarmAck</name>
    <message>
        <source>--sign: the archive %1 has no accounts to sign with</source>
        <translation>--sign：存档 %1 没有账户，无法签名</translation>
    </message>
    <message>
        <source>alarm %1 is acknowledged, but its signature could not be kept: %2</source>
        <translation>报警 %1 已确认，但其签名未能存入：%2</translation>
    </message>
    <message>
        <source>signed by %1 (%2) at %3: %4
</source>
        <translation>由 %1（%2）于 %3 签名：%4
</translation>
    </message>
</context>
<context>
    <name>cli::AlarmOptions</name>
    <message>
        <source>--sign %1: the meaning is one of %2</source>
        <translation>--sign %1：含义须为 %2 之一</translation>
    </message>
</context>
<context>
    <name>cli::LoginSettings</name>
    <message>
        <source>--%1 %2: a whole number from %3 to %4</source>
        <translation>--%1 %2：须为 %3 到 %4 的整数</translation>
    </message>
    <message>
        <source>%1: %2 (the default holds)</source>
        <translation>%1：%2（按默认值）</translation>
    </message>
</context>
<context>
    <name>cli::Monitor</name>
    <message>
        <source>the monitor&apos;s login cannot be checked: %1</source>
        <translation>无法核对监控服务的登录：%1</translation>
    </message>
    <message>
        <source>the accounts of %1 cannot be read: %2</source>
        <translation>无法读取 %1 的账户：%2</translation>
    </message>
    <message>
        <source>%1: monitor/account %2: the archive %3 has no accounts; leave it out</source>
        <translation>%1：monitor/account %2：存档 %3 没有账户，请删去此项</translation>
    </message>
    <message>
        <source>the archive %1 has accounts: name the monitor&apos;s account in %2 (monitor/account and monitor/password_file); nothing was started</source>
        <translation>存档 %1 已启用账户：请在 %2 中指定监控服务的账户（monitor/account 与 monitor/password_file）；未启动任何内容</translation>
    </message>
    <message>
        <source>monitor/account %1: %2; nothing was started</source>
        <translation>monitor/account %1：%2；未启动任何内容</translation>
    </message>
    <message>
        <source>monitor/account %1 (%2) may not %3</source>
        <translation>monitor/account %1（%2）无权 %3</translation>
    </message>
</context>
<context>
    <name>cli::Options</name>
    <message>
        <source>report sign: FILE needs the report&apos;s file</source>
        <translation>report sign：FILE 须为报告文件</translation>
    </message>
    <message>
        <source>--meaning %1: the meaning is one of %2</source>
        <translation>--meaning %1：含义须为 %2 之一</translation>
    </message>
</context>
<context>
    <name>cli::ReportSign</name>
    <message>
        <source>report sign: the archive %1 has no accounts to sign with</source>
        <translation>report sign：存档 %1 没有账户，无法签名</translation>
    </message>
    <message>
        <source>%1: no report export in %2 recorded these bytes: the file was changed after it was written, or not written there</source>
        <translation>%1：%2 中没有导出报告记录过这些字节：文件在写出后被改动过，或并非在此写出</translation>
    </message>
    <message>
        <source>%1 signed by %2 (%3) at %4: %5
</source>
        <translation>%1 由 %2（%3）于 %4 签名：%5
</translation>
    </message>
</context>
<context>
    <name>cli::Session</name>
    <message>
        <source>the archive&apos;s accounts cannot be checked (%1), and %2 notes that this installation has accounts: nothing is done without a login</source>
        <translation>无法核对存档的账户（%1），而 %2 记下本机已启用账户：未登录不执行任何操作</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2): while the archive cannot be reached, its accounts will not be known</source>
        <translation>%1 无法写入（%2）：存档无法连接时将无法得知其账户</translation>
    </message>
</context>
<context>
    <name>config</name>
    <message>
        <source>秒</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>分</source>
        <translation>分</translation>
    </message>
    <message>
        <source>时</source>
        <translation>时</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <source>年</source>
        <translation>年</translation>
    </message>
    <message>
        <source>%1 到 %2 之间的一到两位数字</source>
        <translation>%1 到 %2 之间的一到两位数字</translation>
    </message>
    <message>
        <source>时间“%1”框是空的，应填%2。命令未发送。</source>
        <translation>时间“%1”框是空的，应填%2。命令未发送。</translation>
    </message>
    <message>
        <source>时间“%1”</source>
        <translation>时间“%1”</translation>
    </message>
    <message>
        <source>日期 %1 年 %2 月 %3 日不存在。命令未发送。</source>
        <translation>日期 %1 年 %2 月 %3 日不存在。命令未发送。</translation>
    </message>
    <message>
        <source>将地址</source>
        <translation>将地址</translation>
    </message>
    <message>
        <source>改为</source>
        <translation>改为</translation>
    </message>
    <message>
        <source>记录时间间隔</source>
        <translation>记录时间间隔</translation>
    </message>
    <message>
        <source>缩放系数 %1</source>
        <translation>缩放系数 %1</translation>
    </message>
</context>
<context>
    <name>decoding</name>
    <message>
        <source>正在处理</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>数据源为空，请先读取记录仪数据!</source>
        <translation>数据源为空，请先读取记录仪数据!</translation>
    </message>
    <message>
        <source>EXCEL已打开</source>
        <translation>EXCEL已打开</translation>
    </message>
    <message>
        <source>共%1条</source>
        <translation>共%1条</translation>
    </message>
    <message>
        <source>“条数”中的“%1”不是数字，EXCEL数据表未生成。</source>
        <translation>“条数”中的“%1”不是数字，EXCEL数据表未生成。</translation>
    </message>
    <message>
        <source>%1 不是可读的EXCEL数据表，已改名保留为 %2。</source>
        <translation>%1 不是可读的EXCEL数据表，已改名保留为 %2。</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1，EXCEL数据表未生成。</source>
        <translation>无法创建文件夹 %1，EXCEL数据表未生成。</translation>
    </message>
    <message>
        <source>%1 不是可读的EXCEL数据表，也无法改名保留：%2。EXCEL数据表未生成。</source>
        <translation>%1 不是可读的EXCEL数据表，也无法改名保留：%2。EXCEL数据表未生成。</translation>
    </message>
    <message>
        <source>EXCEL数据表 %1 无法保存：%2</source>
        <translation>EXCEL数据表 %1 无法保存：%2</translation>
    </message>
    <message>
        <source>EXCEL数据表已成功生成，文件所在位置为</source>
        <translation>EXCEL数据表已成功生成，文件所在位置为</translation>
    </message>
    <message>
        <source>
另有 %1 条记录超出工作表的 65536 行，未写入。</source>
        <translation>
另有 %1 条记录超出工作表的 65536 行，未写入。</translation>
    </message>
</context>
<context>
    <name>device</name>
    <message>
        <source>完整</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>无应答</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>校验错误</source>
        <translation>校验错误</translation>
    </message>
    <message>
        <source>异常应答</source>
        <translation>异常应答</translation>
    </message>
    <message>
        <source>应答不完整</source>
        <translation>应答不完整</translation>
    </message>
    <message>
        <source>去掉杂字节</source>
        <translation>去掉杂字节</translation>
    </message>
    <message>
        <source>站号或功能码不符</source>
        <translation>站号或功能码不符</translation>
    </message>
    <message>
        <source>未发送</source>
        <translation>未发送</translation>
    </message>
    <message>
        <source>%1，代码 %2</source>
        <translation>%1，代码 %2</translation>
    </message>
    <message>
        <source>参数 %1</source>
        <translation>参数 %1</translation>
    </message>
    <message>
        <source>运行模式</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>开机待命时间间隔</source>
        <translation>开机待命时间间隔</translation>
    </message>
    <message>
        <source>休眠时间间隔</source>
        <translation>休眠时间间隔</translation>
    </message>
    <message>
        <source>工作时间间隔</source>
        <translation>工作时间间隔</translation>
    </message>
    <message>
        <source>数据通讯协议类型</source>
        <translation>数据通讯协议类型</translation>
    </message>
    <message>
        <source>自定义协议起始符</source>
        <translation>自定义协议起始符</translation>
    </message>
    <message>
        <source>自定义协议结束符</source>
        <translation>自定义协议结束符</translation>
    </message>
    <message>
        <source>主动上传时间间隔</source>
        <translation>主动上传时间间隔</translation>
    </message>
    <message>
        <source>工作时数据上传次数</source>
        <translation>工作时数据上传次数</translation>
    </message>
    <message>
        <source>时间间隔</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>实际使用测点总数</source>
        <translation>实际使用测点总数</translation>
    </message>
    <message>
        <source>通道3支持的测点数</source>
        <translation>通道3支持的测点数</translation>
    </message>
    <message>
        <source>通道4支持的测点数</source>
        <translation>通道4支持的测点数</translation>
    </message>
    <message>
        <source>设备实际使用通道数</source>
        <translation>设备实际使用通道数</translation>
    </message>
</context>
<context>
    <name>live</name>
    <message>
        <source>设备地址</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <source>功能号</source>
        <translation>功能号</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>数据长度</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <source>“定时(ms)”中的“%1”无效，应为 1 到 65535 之间的整数毫秒数。循环采集未启动。</source>
        <translation>“定时(ms)”中的“%1”无效，应为 1 到 65535 之间的整数毫秒数。循环采集未启动。</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>环境湿度</source>
        <translation>环境湿度</translation>
    </message>
    <message>
        <source>土壤水分</source>
        <translation>土壤水分</translation>
    </message>
    <message>
        <source>光 照 度</source>
        <translation>光 照 度</translation>
    </message>
    <message>
        <source>二氧化碳</source>
        <translation>二氧化碳</translation>
    </message>
    <message>
        <source>电 压 值</source>
        <translation>电 压 值</translation>
    </message>
    <message>
        <source>电 流 值</source>
        <translation>电 流 值</translation>
    </message>
    <message>
        <source>酸 碱 度 </source>
        <translation>酸 碱 度 </translation>
    </message>
    <message>
        <source>NH3 含量</source>
        <translation>NH3 含量</translation>
    </message>
    <message>
        <source>H2S 含量</source>
        <translation>H2S 含量</translation>
    </message>
    <message>
        <source>氧气含量</source>
        <translation>氧气含量</translation>
    </message>
</context>
<context>
    <name>monitor</name>
    <message>
        <source>%1 belongs to another user: it must be yours alone</source>
        <translation>%1 属于另一个用户：它必须只属于您</translation>
    </message>
    <message>
        <source>an MQTT channel sends to the broker of monitor/mqtt: leave url out</source>
        <translation>MQTT 通道发往 monitor/mqtt 的代理：请去掉 url</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an empty topic level</source>
        <translation>“%1”含有空的主题层级</translation>
    </message>
    <message>
        <source>an MQTT channel needs the broker: set mqtt in [monitor]</source>
        <translation>MQTT 通道需要代理：请在 [monitor] 中设置 mqtt</translation>
    </message>
    <message>
        <source>the archive %1 is connected again</source>
        <translation>档案 %1 已重新连接</translation>
    </message>
    <message>
        <source>station %1: a record block went unanswered at full pace; its blocks keep the specified pause from now on</source>
        <translation>站号 %1：全速读取时一个记录块没有应答；此后它的记录块保持规定的间隔</translation>
    </message>
    <message>
        <source>the hash chain could not be checked: %1</source>
        <translation>无法检查哈希链：%1</translation>
    </message>
</context>
<context>
    <name>notify</name>
    <message>
        <source>%1 belongs to another user: it must be yours alone</source>
        <translation>%1 属于另一个用户：它必须只属于您</translation>
    </message>
    <message>
        <source>%1 cannot be read: not a regular file</source>
        <translation>无法读取 %1：不是普通文件</translation>
    </message>
    <message>
        <source>no connection to the MQTT broker: the live values&apos; client is off</source>
        <translation>没有连接到 MQTT 代理：实时数值的客户端已关闭</translation>
    </message>
    <message>
        <source>the MQTT broker did not confirm within %1 s</source>
        <translation>MQTT 代理在 %1 秒内没有确认</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>系统提示</source>
        <translation>系统提示</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <source>通讯忙</source>
        <translation>通讯忙</translation>
    </message>
    <message>
        <source>：上一个操作尚未结束，本次命令未发送。</source>
        <translation>：上一个操作尚未结束，本次命令未发送。</translation>
    </message>
    <message>
        <source>串口已断开，请检查连接后重新选择串口。</source>
        <translation>串口已断开，请检查连接后重新选择串口。</translation>
    </message>
    <message>
        <source>网络线路已断开：%1。下一次操作时将重新连接。</source>
        <translation>网络线路已断开：%1。下一次操作时将重新连接。</translation>
    </message>
    <message>
        <source>此线路不能传送该命令，未发送任何数据：%1</source>
        <translation>此线路不能传送该命令，未发送任何数据：%1</translation>
    </message>
    <message>
        <source>线路设置文件 %1 有误，未采用的行：%2</source>
        <translation>线路设置文件 %1 有误，未采用的行：%2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <source>无法保存线路设置文件 %1：%2</source>
        <translation>无法保存线路设置文件 %1：%2</translation>
    </message>
    <message>
        <source>“%1”中的“%2”无效，应为%3。命令未发送。</source>
        <translation>“%1”中的“%2”无效，应为%3。命令未发送。</translation>
    </message>
    <message>
        <source>%1 到 %2 之间的整数</source>
        <translation>%1 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>一到两位十六进制数 00 到 FF</source>
        <translation>一到两位十六进制数 00 到 FF</translation>
    </message>
    <message>
        <source>读取失败：</source>
        <translation>读取失败：</translation>
    </message>
    <message>
        <source>，数值未更新。</source>
        <translation>，数值未更新。</translation>
    </message>
    <message>
        <source>无法打开串口 COM%1（%2）：当前用户没有访问该设备的权限。
请把当前用户加入设备所属的用户组（Debian 上为 dialout：sudo usermod -aG dialout 用户名），然后重新登录。</source>
        <translation>无法打开串口 COM%1（%2）：当前用户没有访问该设备的权限。
请把当前用户加入设备所属的用户组（Debian 上为 dialout：sudo usermod -aG dialout 用户名），然后重新登录。</translation>
    </message>
    <message>
        <source>COM%1 的线路地址不能使用，未发送任何数据。
%2</source>
        <translation>COM%1 的线路地址不能使用，未发送任何数据。
%2</translation>
    </message>
    <message>
        <source>无法连接 COM%1 的网络线路：%2。下一次操作时将重新连接。</source>
        <translation>无法连接 COM%1 的网络线路：%2。下一次操作时将重新连接。</translation>
    </message>
    <message>
        <source>无法保存串口设置文件 %1：%2</source>
        <translation>无法保存串口设置文件 %1：%2</translation>
    </message>
    <message>
        <source>测点总数“%1”不在 0 到 %2 之间，测点显示和采集数据长度保持不变。</source>
        <translation>测点总数“%1”不在 0 到 %2 之间，测点显示和采集数据长度保持不变。</translation>
    </message>
    <message>
        <source>串口设置文件 %1 %2，已按 COM4、9600 波特率启动。</source>
        <translation>串口设置文件 %1 %2，已按 COM4、9600 波特率启动。</translation>
    </message>
    <message>
        <source>内容有误</source>
        <translation>内容有误</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>测点设置文件 %1 %2，缺少的传感器类型按 0、设备地址按界面默认值处理。</source>
        <translation>测点设置文件 %1 %2，缺少的传感器类型按 0、设备地址按界面默认值处理。</translation>
    </message>
    <message>
        <source>串口不接受波特率 %1。</source>
        <translation>串口不接受波特率 %1。</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>无法将 %1 改名为 %2</source>
        <translation>无法将 %1 改名为 %2</translation>
    </message>
    <message>
        <source>无法将 %1 改名为 %2：%3</source>
        <translation>无法将 %1 改名为 %2：%3</translation>
    </message>
    <message>
        <source>无法删除 %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>不能保存到此文件，它是本程序要保留的文件，未写入：
%1</source>
        <translation>不能保存到此文件，它是本程序要保留的文件，未写入：
%1</translation>
    </message>
    <message>
        <source>无法读取工作簿 %1（无法启动读取）</source>
        <translation>无法读取工作簿 %1（无法启动读取）</translation>
    </message>
    <message>
        <source>工作簿 %1 的内容无法读取（读取超过 %2 毫秒未完成）</source>
        <translation>工作簿 %1 的内容无法读取（读取超过 %2 毫秒未完成）</translation>
    </message>
    <message>
        <source>工作簿 %1 的内容无法读取（读取程序的回答无法识别）</source>
        <translation>工作簿 %1 的内容无法读取（读取程序的回答无法识别）</translation>
    </message>
    <message>
        <source>工作簿 %1 的内容无法读取（读取时出错终止）</source>
        <translation>工作簿 %1 的内容无法读取（读取时出错终止）</translation>
    </message>
    <message>
        <source>无法读取工作簿 %1（错误 %2）</source>
        <translation>无法读取工作簿 %1（错误 %2）</translation>
    </message>
    <message>
        <source>cannot make %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>cannot copy %1 into %2</source>
        <translation>无法将 %1 复制到 %2</translation>
    </message>
    <message>
        <source>%1 %2: there is no such folder</source>
        <translation>%1 %2：没有这个文件夹</translation>
    </message>
    <message>
        <source>no space left on the disk, nothing was written; the file there before is kept</source>
        <translation>磁盘已无剩余空间，未写入任何内容；原有文件保留不变</translation>
    </message>
</context>
<context>
    <name>publish</name>
    <message>
        <source>MQTT：未发布（%1）</source>
        <translation>MQTT：未发布（%1）</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>未连接（%1）</source>
        <translation>未连接（%1）</translation>
    </message>
    <message>
        <source>the connection failed, and the system gave no reason</source>
        <translation>连接失败，系统没有给出原因</translation>
    </message>
    <message>
        <source>the connection to the broker broke before it confirmed</source>
        <translation>与代理的连接在确认前断开</translation>
    </message>
    <message>
        <source>the MQTT client ended before the broker confirmed</source>
        <translation>MQTT 客户端在代理确认前结束</translation>
    </message>
    <message>
        <source>the MQTT queue was full</source>
        <translation>MQTT 队列已满</translation>
    </message>
    <message>
        <source>prefix and site make topics of up to %1 bytes, more than the %2 MQTT allows</source>
        <translation>前缀和地点组成的主题最长 %1 字节，超过 MQTT 允许的 %2</translation>
    </message>
    <message>
        <source>the password file %1 belongs to another user; it was not read</source>
        <translation>密码文件 %1 属于另一个用户；没有读取它</translation>
    </message>
    <message>
        <source>MQTT %1:%2 %3，已发布 %4，已确认 %5，丢弃 %6</source>
        <translation>MQTT %1:%2 %3，已发布 %4，已确认 %5，丢弃 %6</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>页数</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>第 %1 块快速读取失败，本次下载其余各块按每块 %2 毫秒的间隔读取。</source>
        <translation>第 %1 块快速读取失败，本次下载其余各块按每块 %2 毫秒的间隔读取。</translation>
    </message>
    <message>
        <source>未能读到记录条数（%1），未读取记录，请检查连接后重试。</source>
        <translation>未能读到记录条数（%1），未读取记录，请检查连接后重试。</translation>
    </message>
    <message>
        <source>无法写入 page.txt：%1</source>
        <translation>无法写入 page.txt：%1</translation>
    </message>
    <message>
        <source>无法保存“快速下载”的选择（%1），下次启动时不会保留。</source>
        <translation>无法保存“快速下载”的选择（%1），下次启动时不会保留。</translation>
    </message>
    <message>
        <source>串口已断开，读取中止：共 %1 块，已读完 %2 块（%3 字节），已读取的数据已保留。</source>
        <translation>串口已断开，读取中止：共 %1 块，已读完 %2 块（%3 字节），已读取的数据已保留。</translation>
    </message>
    <message>
        <source>地址 %1</source>
        <translation>地址 %1</translation>
    </message>
    <message>
        <source>记录仪中有 %1 条记录，按块读取只能读到前 %2 条，其余 %3 条无法读取。</source>
        <translation>记录仪中有 %1 条记录，按块读取只能读到前 %2 条，其余 %3 条无法读取。</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 等 %2 处</source>
        <translation>%1 等 %2 处</translation>
    </message>
    <message>
        <source>以下数据读了三次仍校验错误，已按最后一次读到的内容保留，请核对：%1。</source>
        <translation>以下数据读了三次仍校验错误，已按最后一次读到的内容保留，请核对：%1。</translation>
    </message>
    <message>
        <source>以下数据记录仪无应答，未能读取：%1。</source>
        <translation>以下数据记录仪无应答，未能读取：%1。</translation>
    </message>
    <message>
        <source>无法写入 %1（%2），读到的数据未存入该文件，仍在窗口中。</source>
        <translation>无法写入 %1（%2），读到的数据未存入该文件，仍在窗口中。</translation>
    </message>
    <message>
        <source>写入失败</source>
        <translation>写入失败</translation>
    </message>
    <message>
        <source>确定要清除所有记录嘛?清除后，所有记录将重新开始</source>
        <translation>确定要清除所有记录嘛?清除后，所有记录将重新开始</translation>
    </message>
    <message>
        <source>条数</source>
        <translation>条数</translation>
    </message>
    <message>
        <source>读取第</source>
        <translation>读取第</translation>
    </message>
    <message>
        <source>记录号 %1 无效：记录从第 1 条起。未读取。</source>
        <translation>记录号 %1 无效：记录从第 1 条起。未读取。</translation>
    </message>
    <message>
        <source>第 %1 条记录从地址 %2 起，超出了请求能表示的起始地址 0 到 65535，未读取。</source>
        <translation>第 %1 条记录从地址 %2 起，超出了请求能表示的起始地址 0 到 65535，未读取。</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <source>串口未打开或已断开，逐条读取中止：本次已读取 %1 条（从第 %2 条起），下一条为第 %3 条。</source>
        <translation>串口未打开或已断开，逐条读取中止：本次已读取 %1 条（从第 %2 条起），下一条为第 %3 条。</translation>
    </message>
    <message>
        <source>第 %1 条</source>
        <translation>第 %1 条</translation>
    </message>
    <message>
        <source>已处理</source>
        <translation>已处理</translation>
    </message>
    <message>
        <source>第 %1 页（从地址 %2 起 %3 字节）超出了请求能表示的起始地址 0 到 65535，未读取。</source>
        <translation>第 %1 页（从地址 %2 起 %3 字节）超出了请求能表示的起始地址 0 到 65535，未读取。</translation>
    </message>
</context>
<context>
    <name>sensors</name>
    <message>
        <source>手动读入的通道号</source>
        <translation>手动读入的通道号</translation>
    </message>
    <message>
        <source>请指定正确的模块及通道编号</source>
        <translation>请指定正确的模块及通道编号</translation>
    </message>
    <message>
        <source>手动读入的地址</source>
        <translation>手动读入的地址</translation>
    </message>
    <message>
        <source>位置编号</source>
        <translation>位置编号</translation>
    </message>
    <message>
        <source>手动读入</source>
        <translation>手动读入</translation>
    </message>
    <message>
        <source>记录仪可能已存入该传感器，可读序列号核对。</source>
        <translation>记录仪可能已存入该传感器，可读序列号核对。</translation>
    </message>
    <message>
        <source>自动搜索的地址</source>
        <translation>自动搜索的地址</translation>
    </message>
    <message>
        <source>自动搜索的通道号</source>
        <translation>自动搜索的通道号</translation>
    </message>
    <message>
        <source>通道数</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>自动搜索</source>
        <translation>自动搜索</translation>
    </message>
    <message>
        <source>%1失败：%2，应答未采用。</source>
        <translation>%1失败：%2，应答未采用。</translation>
    </message>
    <message>
        <source>读序列号的地址</source>
        <translation>读序列号的地址</translation>
    </message>
    <message>
        <source>读序列号的通道号</source>
        <translation>读序列号的通道号</translation>
    </message>
    <message>
        <source>读取总数</source>
        <translation>读取总数</translation>
    </message>
    <message>
        <source>读序列号</source>
        <translation>读序列号</translation>
    </message>
    <message>
        <source>保存序列号</source>
        <translation>保存序列号</translation>
    </message>
    <message>
        <source>序列号文件 %1 未能保存：%2</source>
        <translation>序列号文件 %1 未能保存：%2</translation>
    </message>
    <message>
        <source>最多可保存%1个</source>
        <translation>最多可保存%1个</translation>
    </message>
    <message>
        <source>上次读取只完整收到%1个</source>
        <translation>上次读取只完整收到%1个</translation>
    </message>
    <message>
        <source>“读取总数”为%1，只保存了%2个序列号（%3）。</source>
        <translation>“读取总数”为%1，只保存了%2个序列号（%3）。</translation>
    </message>
    <message>
        <source>输入的文件数据格式有误！请检查</source>
        <translation>输入的文件数据格式有误！请检查</translation>
    </message>
    <message>
        <source>请按正确的格式，先导入正确的传感器序列号</source>
        <translation>请按正确的格式，先导入正确的传感器序列号</translation>
    </message>
    <message>
        <source>传感器序号</source>
        <translation>传感器序号</translation>
    </message>
    <message>
        <source>定时时长</source>
        <translation>定时时长</translation>
    </message>
    <message>
        <source>0 到 65535 之间的整数毫秒数</source>
        <translation>0 到 65535 之间的整数毫秒数</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>序列号文件 (*.txt)|*.txt|所有文件（*）|*.*</source>
        <translation>序列号文件 (*.txt)|*.txt|所有文件（*）|*.*</translation>
    </message>
    <message>
        <source>序列号文件无法读取：%1</source>
        <translation>序列号文件无法读取：%1</translation>
    </message>
    <message>
        <source>导入的第%1个序列号“%2”不足8段，命令未发送。</source>
        <translation>导入的第%1个序列号“%2”不足8段，命令未发送。</translation>
    </message>
    <message>
        <source>批量导入的地址</source>
        <translation>批量导入的地址</translation>
    </message>
    <message>
        <source>批量导入的通道号</source>
        <translation>批量导入的通道号</translation>
    </message>
    <message>
        <source>序列号第%1字节</source>
        <translation>序列号第%1字节</translation>
    </message>
    <message>
        <source>已是最后一个了</source>
        <translation>已是最后一个了</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>系统提示</translation>
    </message>
    <message>
        <source>操作结束</source>
        <translation>操作结束</translation>
    </message>
    <message>
        <source>串口未打开或已断开，自动导入已停止。</source>
        <translation>串口未打开或已断开，自动导入已停止。</translation>
    </message>
    <message>
        <source>没有写入任何位置。</source>
        <translation>没有写入任何位置。</translation>
    </message>
    <message>
        <source>已写入的位置：%1。</source>
        <translation>已写入的位置：%1。</translation>
    </message>
    <message>
        <source>已发送但未得到确认的位置：%1。</source>
        <translation>已发送但未得到确认的位置：%1。</translation>
    </message>
</context>
<context>
    <name>traffic</name>
    <message>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>全部错误</source>
        <translation>全部错误</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>站号</source>
        <translation>站号</translation>
    </message>
    <message>
        <source>功能码</source>
        <translation>功能码</translation>
    </message>
    <message>
        <source>请求</source>
        <translation>请求</translation>
    </message>
    <message>
        <source>应答</source>
        <translation>应答</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>耗时(ms)</source>
        <translation>耗时(ms)</translation>
    </message>
</context>
<context>
    <name>trail_view</name>
    <message>
        <source>只写入了 %1 字节，共 %2 字节（%3）</source>
        <translation>只写入了 %1 字节，共 %2 字节（%3）</translation>
    </message>
    <message>
        <source>所选的记录仪不在存档中，未查询。请重新选择记录仪。</source>
        <translation>所选的记录仪不在存档中，未查询。请重新选择记录仪。</translation>
    </message>
    <message>
        <source>范围的开始时间无效，未查询。</source>
        <translation>范围的开始时间无效，未查询。</translation>
    </message>
    <message>
        <source>范围的结束时间无效，未查询。</source>
        <translation>范围的结束时间无效，未查询。</translation>
    </message>
    <message>
        <source>范围的结束 %1 早于开始 %2，未查询。请改正范围。</source>
        <translation>范围的结束 %1 早于开始 %2，未查询。请改正范围。</translation>
    </message>
    <message>
        <source>没有选择任何类型，未查询。请至少选择一种类型。</source>
        <translation>没有选择任何类型，未查询。请至少选择一种类型。</translation>
    </message>
    <message>
        <source>工作参数</source>
        <translation>工作参数</translation>
    </message>
    <message>
        <source>测点数</source>
        <translation>测点数</translation>
    </message>
    <message>
        <source>通讯地址</source>
        <translation>通讯地址</translation>
    </message>
    <message>
        <source>时钟</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>记录间隔/开始时间</source>
        <translation>记录间隔/开始时间</translation>
    </message>
    <message>
        <source>比例系数</source>
        <translation>比例系数</translation>
    </message>
    <message>
        <source>清条数</source>
        <translation>清条数</translation>
    </message>
    <message>
        <source>清指针</source>
        <translation>清指针</translation>
    </message>
    <message>
        <source>手动记录</source>
        <translation>手动记录</translation>
    </message>
    <message>
        <source>清除全部记录</source>
        <translation>清除全部记录</translation>
    </message>
    <message>
        <source>写入序列号</source>
        <translation>写入序列号</translation>
    </message>
    <message>
        <source>采集序列号</source>
        <translation>采集序列号</translation>
    </message>
    <message>
        <source>搜索序列号</source>
        <translation>搜索序列号</translation>
    </message>
    <message>
        <source>其他寄存器</source>
        <translation>其他寄存器</translation>
    </message>
    <message>
        <source>其他线圈</source>
        <translation>其他线圈</translation>
    </message>
    <message>
        <source>存入存档</source>
        <translation>存入存档</translation>
    </message>
    <message>
        <source>发送到服务器</source>
        <translation>发送到服务器</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>报告签署</source>
        <translation>报告签署</translation>
    </message>
    <message>
        <source>传感器校准</source>
        <translation>传感器校准</translation>
    </message>
    <message>
        <source>报警状态</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>报警确认</source>
        <translation>报警确认</translation>
    </message>
    <message>
        <source>测点报警设置</source>
        <translation>测点报警设置</translation>
    </message>
    <message>
        <source>新建账户</source>
        <translation>新建账户</translation>
    </message>
    <message>
        <source>停用账户</source>
        <translation>停用账户</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>账户锁定</source>
        <translation>账户锁定</translation>
    </message>
    <message>
        <source>电子签名</source>
        <translation>电子签名</translation>
    </message>
    <message>
        <source>测点设置</source>
        <translation>测点设置</translation>
    </message>
    <message>
        <source>记录仪名称</source>
        <translation>记录仪名称</translation>
    </message>
    <message>
        <source>全部记录仪</source>
        <translation>全部记录仪</translation>
    </message>
    <message>
        <source>已确认</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>无应答</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>未发送</source>
        <translation>未发送</translation>
    </message>
    <message>
        <source>异常应答（拒绝）</source>
        <translation>异常应答（拒绝）</translation>
    </message>
    <message>
        <source>未确认</source>
        <translation>未确认</translation>
    </message>
    <message>
        <source>端口断开</source>
        <translation>端口断开</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>站号 %1</source>
        <translation>站号 %1</translation>
    </message>
    <message>
        <source>（</source>
        <translation>（</translation>
    </message>
    <message>
        <source>）</source>
        <translation>）</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>用户@计算机</source>
        <translation>用户@计算机</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>站号</source>
        <translation>站号</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>写入对象</source>
        <translation>写入对象</translation>
    </message>
    <message>
        <source>原值（上次读取）</source>
        <translation>原值（上次读取）</translation>
    </message>
    <message>
        <source>新值</source>
        <translation>新值</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>摘要</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>%1（读于 %2）</source>
        <translation>%1（读于 %2）</translation>
    </message>
    <message>
        <source>审计记录未能读出</source>
        <translation>审计记录未能读出</translation>
    </message>
    <message>
        <source>记录仪未能读出</source>
        <translation>记录仪未能读出</translation>
    </message>
    <message>
        <source>正在读取审计记录…</source>
        <translation>正在读取审计记录…</translation>
    </message>
    <message>
        <source>没有符合条件的审计记录。</source>
        <translation>没有符合条件的审计记录。</translation>
    </message>
    <message>
        <source>共 %1 条审计记录。</source>
        <translation>共 %1 条审计记录。</translation>
    </message>
    <message>
        <source>审计记录正在读取，读完后再导出。</source>
        <translation>审计记录正在读取，读完后再导出。</translation>
    </message>
    <message>
        <source>没有按当前条件读出的审计记录，未导出。</source>
        <translation>没有按当前条件读出的审计记录，未导出。</translation>
    </message>
    <message>
        <source>正在导出 %1 …</source>
        <translation>正在导出 %1 …</translation>
    </message>
    <message>
        <source>已导出 %1 条审计记录到 %2。</source>
        <translation>已导出 %1 条审计记录到 %2。</translation>
    </message>
    <message>
        <source>%1 未能导出：%2</source>
        <translation>%1 未能导出：%2</translation>
    </message>
    <message>
        <source>登录设置</source>
        <translation>登录设置</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>超上限</source>
        <translation>超上限</translation>
    </message>
    <message>
        <source>超下限</source>
        <translation>超下限</translation>
    </message>
    <message>
        <source>接近上限（预警）</source>
        <translation>接近上限（预警）</translation>
    </message>
    <message>
        <source>接近下限（预警）</source>
        <translation>接近下限（预警）</translation>
    </message>
    <message>
        <source>通讯中断</source>
        <translation>通讯中断</translation>
    </message>
    <message>
        <source>时钟偏差</source>
        <translation>时钟偏差</translation>
    </message>
    <message>
        <source>存档无法写入</source>
        <translation>存档无法写入</translation>
    </message>
    <message>
        <source>哈希链校验失败</source>
        <translation>哈希链校验失败</translation>
    </message>
    <message>
        <source>数据缺失</source>
        <translation>数据缺失</translation>
    </message>
    <message>
        <source>已恢复（未报警）</source>
        <translation>已恢复（未报警）</translation>
    </message>
    <message>
        <source>延时中</source>
        <translation>延时中</translation>
    </message>
    <message>
        <source>报警中</source>
        <translation>报警中</translation>
    </message>
    <message>
        <source>已确认</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>已解除</source>
        <translation>已解除</translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>报警列表</translation>
    </message>
    <message>
        <source>只显示报警中</source>
        <translation>只显示报警中</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>记录仪</source>
        <translation>记录仪</translation>
    </message>
    <message>
        <source>测点</source>
        <translation>测点</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>无法读取存档：%1</source>
        <translation>无法读取存档：%1</translation>
    </message>
    <message>
        <source>监控服务</source>
        <translation>监控服务</translation>
    </message>
    <message>
        <source>%1 %2：%3</source>
        <translation>%1 %2：%3</translation>
    </message>
    <message>
        <source>共 %1 条，报警中 %2 条（未确认）。确认：logger-tool alarm ack 编号 --comment 说明</source>
        <translation>共 %1 条，报警中 %2 条（未确认）。确认：logger-tool alarm ack 编号 --comment 说明</translation>
    </message>
    <message>
        <source>左键拖动：放大所选时段；滚轮：缩放；中键或 Ctrl+左键拖动、方向键：平移；右键：缩小</source>
        <translation>左键拖动：放大所选时段；滚轮：缩放；中键或 Ctrl+左键拖动、方向键：平移；右键：缩小</translation>
    </message>
    <message>
        <source>不勾选：这一端不限</source>
        <translation>不勾选：这一端不限</translation>
    </message>
    <message>
        <source>审计记录</source>
        <translation>审计记录</translation>
    </message>
    <message>
        <source>从</source>
        <translation>从</translation>
    </message>
    <message>
        <source>至</source>
        <translation>至</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>导出CSV</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>审计记录_%1.csv</source>
        <translation>审计记录_%1.csv</translation>
    </message>
    <message>
        <source>导出审计记录</source>
        <translation>导出审计记录</translation>
    </message>
    <message>
        <source>CSV 文件|*.csv</source>
        <translation>CSV 文件|*.csv</translation>
    </message>
    <message>
        <source>校准记录</source>
        <translation>校准记录</translation>
    </message>
    <message>
        <source>不修正</source>
        <translation>不修正</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>两点</source>
        <translation>两点</translation>
    </message>
    <message>
        <source>标准值/读数; 标准值/读数，例如 0/0.12; 25/25.2</source>
        <translation>标准值/读数; 标准值/读数，例如 0/0.12; 25/25.2</translation>
    </message>
    <message>
        <source>传感器序列号</source>
        <translation>传感器序列号</translation>
    </message>
    <message>
        <source>校准日期</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>到期日期</source>
        <translation>到期日期</translation>
    </message>
    <message>
        <source>校准证书编号</source>
        <translation>校准证书编号</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>校准点</source>
        <translation>校准点</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>导入CSV…</source>
        <translation>导入CSV…</translation>
    </message>
    <message>
        <source>列：sensor, calibrated_on, due_on, certificate, correction, points</source>
        <translation>列：sensor, calibrated_on, due_on, certificate, correction, points</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>系统提示</translation>
    </message>
    <message>
        <source>导入校准记录</source>
        <translation>导入校准记录</translation>
    </message>
    <message>
        <source>%1 不能读取：%2</source>
        <translation>%1 不能读取：%2</translation>
    </message>
    <message>
        <source>第 %1 条</source>
        <translation>第 %1 条</translation>
    </message>
    <message>
        <source>第 %1-%2 条</source>
        <translation>第 %1-%2 条</translation>
    </message>
    <message>
        <source>第 %1 块的回复未通过校验</source>
        <translation>第 %1 块的回复未通过校验</translation>
    </message>
    <message>
        <source>第 %1 块无回复</source>
        <translation>第 %1 块无回复</translation>
    </message>
    <message>
        <source>第 %1 块未读取</source>
        <translation>第 %1 块未读取</translation>
    </message>
    <message>
        <source>记录不完整，只有 %1 个测点的值，应有 %2 个</source>
        <translation>记录不完整，只有 %1 个测点的值，应有 %2 个</translation>
    </message>
    <message>
        <source>%1 条记录未存入存档：%2。重新下载读到完整的记录后即可存入。</source>
        <translation>%1 条记录未存入存档：%2。重新下载读到完整的记录后即可存入。</translation>
    </message>
    <message>
        <source>记录未存入存档：%1</source>
        <translation>记录未存入存档：%1</translation>
    </message>
    <message>
        <source>COM%1 由监控服务占用（进程 %2，配置 %3）：暂停其线路请运行 logger-tool monitor pause %4 --config %3，用完后以 logger-tool monitor resume %4 --config %3 恢复</source>
        <translation>COM%1 由监控服务占用（进程 %2，配置 %3）：暂停其线路请运行 logger-tool monitor pause %4 --config %3，用完后以 logger-tool monitor resume %4 --config %3 恢复</translation>
    </message>
    <message>
        <source>存档设置无法使用，记录不会存入存档：%1</source>
        <translation>存档设置无法使用，记录不会存入存档：%1</translation>
    </message>
    <message>
        <source>通讯记录</source>
        <translation>通讯记录</translation>
    </message>
    <message>
        <source>命令状态</source>
        <translation>命令状态</translation>
    </message>
    <message>
        <source>发送命令</source>
        <translation>发送命令</translation>
    </message>
    <message>
        <source>接收命令</source>
        <translation>接收命令</translation>
    </message>
    <message>
        <source>数据实时采集操作</source>
        <translation>数据实时采集操作</translation>
    </message>
    <message>
        <source>单次</source>
        <translation>单次</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>主动上传模式</source>
        <translation>主动上传模式</translation>
    </message>
    <message>
        <source>定时(ms)</source>
        <translation>定时(ms)</translation>
    </message>
    <message>
        <source>数据采集通讯状态指示</source>
        <translation>数据采集通讯状态指示</translation>
    </message>
    <message>
        <source>线路设置</source>
        <translation>线路设置</translation>
    </message>
    <message>
        <source>经网络网关连接时，网关转发需要时间。0 表示与串口相同。</source>
        <translation>经网络网关连接时，网关转发需要时间。0 表示与串口相同。</translation>
    </message>
    <message>
        <source>应答等待至少</source>
        <translation>应答等待至少</translation>
    </message>
    <message>
        <source>连接后暂停</source>
        <translation>连接后暂停</translation>
    </message>
    <message>
        <source>TL4100KX-17  温度记录仪-Quenmarot</source>
        <translation>TL4100KX-17  温度记录仪-Quenmarot</translation>
    </message>
    <message>
        <source>实时采集</source>
        <translation>实时采集</translation>
    </message>
    <message>
        <source>记录操作</source>
        <translation>记录操作</translation>
    </message>
    <message>
        <source>设备设置</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>测点设置</source>
        <translation>测点设置</translation>
    </message>
    <message>
        <source>数据分析</source>
        <translation>数据分析</translation>
    </message>
    <message>
        <source>通讯中…</source>
        <translation>通讯中…</translation>
    </message>
    <message>
        <source>循环采集的实时值发布到 MQTT 服务器（mqtt.set）</source>
        <translation>循环采集的实时值发布到 MQTT 服务器（mqtt.set）</translation>
    </message>
    <message>
        <source>线路…</source>
        <translation>线路…</translation>
    </message>
    <message>
        <source>经网络网关的线路：应答等待和连接后暂停（line.set）</source>
        <translation>经网络网关的线路：应答等待和连接后暂停（line.set）</translation>
    </message>
    <message>
        <source>审计记录…</source>
        <translation>审计记录…</translation>
    </message>
    <message>
        <source>记录存档中的审计记录：按记录仪、时间和类型筛选，导出CSV</source>
        <translation>记录存档中的审计记录：按记录仪、时间和类型筛选，导出CSV</translation>
    </message>
    <message>
        <source>报警列表…</source>
        <translation>报警列表…</translation>
    </message>
    <message>
        <source>监控服务（logger-tool monitor）记入存档的报警：状态、开始时间、数值和确认</source>
        <translation>监控服务（logger-tool monitor）记入存档的报警：状态、开始时间、数值和确认</translation>
    </message>
    <message>
        <source>界面语言（language.set），下次启动时生效</source>
        <translation>界面语言（language.set），下次启动时生效</translation>
    </message>
    <message>
        <source>界面语言未能保存到 language.set：%1</source>
        <translation>界面语言未能保存到 language.set：%1</translation>
    </message>
    <message>
        <source>界面语言改为 English，下次启动时生效。</source>
        <translation>界面语言改为 English，下次启动时生效。</translation>
    </message>
    <message>
        <source>界面语言改为中文，下次启动时生效。</source>
        <translation>界面语言改为中文，下次启动时生效。</translation>
    </message>
    <message>
        <source>记录仪名称</source>
        <translation>记录仪名称</translation>
    </message>
    <message>
        <source>命名</source>
        <translation>命名</translation>
    </message>
    <message>
        <source>平均动力学温度 MKT 的 ΔH/R，单位开尔文</source>
        <translation>平均动力学温度 MKT 的 ΔH/R，单位开尔文</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>校准后</source>
        <translation>校准后</translation>
    </message>
    <message>
        <source>按各传感器的校准记录修正后的数值；存档中的原始读数不变</source>
        <translation>按各传感器的校准记录修正后的数值；存档中的原始读数不变</translation>
    </message>
    <message>
        <source>校准记录…</source>
        <translation>校准记录…</translation>
    </message>
    <message>
        <source>最近的小时和天数从该记录仪的最后一条记录往前算</source>
        <translation>最近的小时和天数从该记录仪的最后一条记录往前算</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>重新校验</source>
        <translation>重新校验</translation>
    </message>
    <message>
        <source>重新计算存档的哈希链，核对记录和条目未被改动</source>
        <translation>重新计算存档的哈希链，核对记录和条目未被改动</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>延时(分)</source>
        <translation>延时(分)</translation>
    </message>
    <message>
        <source>按所选温度单位；空为不设</source>
        <translation>按所选温度单位；空为不设</translation>
    </message>
    <message>
        <source>短于延时的超限列出，但不计为报警</source>
        <translation>短于延时的超限列出，但不计为报警</translation>
    </message>
    <message>
        <source>范围内在用的传感器，取自范围前后最近的序列号表读数；未确认：没有读数覆盖该范围</source>
        <translation>范围内在用的传感器，取自范围前后最近的序列号表读数；未确认：没有读数覆盖该范围</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>显示整个范围</source>
        <translation>显示整个范围</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>超限</source>
        <translation>超限</translation>
    </message>
    <message>
        <source>记录间断</source>
        <translation>记录间断</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>导出Excel</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>记录仪未能读出</source>
        <translation>记录仪未能读出</translation>
    </message>
    <message>
        <source>记录存档 %1 中还没有记录：一键读取或处理数据后，记录自动存入。</source>
        <translation>记录存档 %1 中还没有记录：一键读取或处理数据后，记录自动存入。</translation>
    </message>
    <message>
        <source>%1 在存档中没有记录。</source>
        <translation>%1 在存档中没有记录。</translation>
    </message>
    <message>
        <source>起始时间晚于结束时间，请重新选择范围。</source>
        <translation>起始时间晚于结束时间，请重新选择范围。</translation>
    </message>
    <message>
        <source>记录未能读出</source>
        <translation>记录未能读出</translation>
    </message>
    <message>
        <source>%1：所选范围内没有记录。</source>
        <translation>%1：所选范围内没有记录。</translation>
    </message>
    <message>
        <source>%1：%2 条记录，%3 至 %4，记录间隔 %5</source>
        <translation>%1：%2 条记录，%3 至 %4，记录间隔 %5</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <source>；数值为校准后</source>
        <translation>；数值为校准后</translation>
    </message>
    <message>
        <source>传感器序列号未能读出</source>
        <translation>传感器序列号未能读出</translation>
    </message>
    <message>
        <source>传感器序列号：</source>
        <translation>传感器序列号：</translation>
    </message>
    <message>
        <source>校准记录未能读出</source>
        <translation>校准记录未能读出</translation>
    </message>
    <message>
        <source>校准记录：</source>
        <translation>校准记录：</translation>
    </message>
    <message>
        <source>测点设置只用于本次显示，未能存入存档</source>
        <translation>测点设置只用于本次显示，未能存入存档</translation>
    </message>
    <message>
        <source>请先选择一台记录仪。</source>
        <translation>请先选择一台记录仪。</translation>
    </message>
    <message>
        <source>记录仪名称未保存</source>
        <translation>记录仪名称未保存</translation>
    </message>
    <message>
        <source>站号%1</source>
        <translation>站号%1</translation>
    </message>
    <message>
        <source>所选范围内没有要导出的记录或测点。</source>
        <translation>所选范围内没有要导出的记录或测点。</translation>
    </message>
    <message>
        <source>上一次导出尚未完成，请稍候。</source>
        <translation>上一次导出尚未完成，请稍候。</translation>
    </message>
    <message>
        <source>正在导出 %1 …</source>
        <translation>正在导出 %1 …</translation>
    </message>
    <message>
        <source>已导出 %1。</source>
        <translation>已导出 %1。</translation>
    </message>
    <message>
        <source>%1 未能导出：%2</source>
        <translation>%1 未能导出：%2</translation>
    </message>
    <message>
        <source>Excel 工作簿|*.xlsx</source>
        <translation>Excel 工作簿|*.xlsx</translation>
    </message>
    <message>
        <source>PDF 报告|*.pdf</source>
        <translation>PDF 报告|*.pdf</translation>
    </message>
    <message>
        <source>报告未导出：</source>
        <translation>报告未导出：</translation>
    </message>
    <message>
        <source>报告未导出：所显示的记录不属于所选的记录仪，请重新选择记录仪。</source>
        <translation>报告未导出：所显示的记录不属于所选的记录仪，请重新选择记录仪。</translation>
    </message>
    <message>
        <source>报告未导出：本范围的审计记录与序列号未能读出</source>
        <translation>报告未导出：本范围的审计记录与序列号未能读出</translation>
    </message>
    <message>
        <source>报告签字</source>
        <translation>报告签字</translation>
    </message>
    <message>
        <source>填写签字栏上打印的姓名（可留空，打印后手写）。签名在打印件上手写；姓名记入审计记录。</source>
        <translation>填写签字栏上打印的姓名（可留空，打印后手写）。签名在打印件上手写；姓名记入审计记录。</translation>
    </message>
    <message>
        <source>编制人</source>
        <translation>编制人</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>审核人</translation>
    </message>
    <message>
        <source>签字未能记入审计记录</source>
        <translation>签字未能记入审计记录</translation>
    </message>
    <message>
        <source>设备时钟</source>
        <translation>设备时钟</translation>
    </message>
    <message>
        <source>年</source>
        <translation>年</translation>
    </message>
    <message>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <source>时</source>
        <translation>时</translation>
    </message>
    <message>
        <source>分</source>
        <translation>分</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>读时钟</source>
        <translation>读时钟</translation>
    </message>
    <message>
        <source>写时钟</source>
        <translation>写时钟</translation>
    </message>
    <message>
        <source>电脑时间</source>
        <translation>电脑时间</translation>
    </message>
    <message>
        <source>读开始记录时间</source>
        <translation>读开始记录时间</translation>
    </message>
    <message>
        <source>设置开始记录时间</source>
        <translation>设置开始记录时间</translation>
    </message>
    <message>
        <source>设备地址操作</source>
        <translation>设备地址操作</translation>
    </message>
    <message>
        <source>将地址</source>
        <translation>将地址</translation>
    </message>
    <message>
        <source>改为</source>
        <translation>改为</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>执行</translation>
    </message>
    <message>
        <source>读地址</source>
        <translation>读地址</translation>
    </message>
    <message>
        <source>值范围为：0 为主从模式 1为主动上传模式</source>
        <translation>值范围为：0 为主从模式 1为主动上传模式</translation>
    </message>
    <message>
        <source>模式0时，采用定时记录方式，通讯及显示电源都会开启，可以实时查询数据，此方案常用于有长期供电电源、实时采集要求较高且同时需要记录的应用需求。</source>
        <translation>模式0时，采用定时记录方式，通讯及显示电源都会开启，可以实时查询数据，此方案常用于有长期供电电源、实时采集要求较高且同时需要记录的应用需求。</translation>
    </message>
    <message>
        <source>模式1时，采用定时休眠方式，休眠后将处于高度节能状态，定时醒来后设备自动快速采集并保存记录，此模式常用于长期无电源的条件下监测用</source>
        <translation>模式1时，采用定时休眠方式，休眠后将处于高度节能状态，定时醒来后设备自动快速采集并保存记录，此模式常用于长期无电源的条件下监测用</translation>
    </message>
    <message>
        <source>值:1-60000，默认为10,每个单位约1秒</source>
        <translation>值:1-60000，默认为10,每个单位约1秒</translation>
    </message>
    <message>
        <source>此参数设置设备上电后，留给用户配置或模式更改的时间长度。</source>
        <translation>此参数设置设备上电后，留给用户配置或模式更改的时间长度。</translation>
    </message>
    <message>
        <source>值:1-65000，默认为22,约180秒,每个单位约8.912秒</source>
        <translation>值:1-65000，默认为22,约180秒,每个单位约8.912秒</translation>
    </message>
    <message>
        <source>此参数决定了设备在长期工作中实际能够待机的时间。如果休眠时间间距越小，醒来工作的频率越高，平均功耗越大。</source>
        <translation>此参数决定了设备在长期工作中实际能够待机的时间。如果休眠时间间距越小，醒来工作的频率越高，平均功耗越大。</translation>
    </message>
    <message>
        <source>值:10-65000，默认为180,约180秒,每个单位约1秒</source>
        <translation>值:10-65000，默认为180,约180秒,每个单位约1秒</translation>
    </message>
    <message>
        <source>0-MODBUS-RTU查询模式 1. MODBUS主动上传模工 2自定义主动上传协议模式</source>
        <translation>0-MODBUS-RTU查询模式 1. MODBUS主动上传模工 2自定义主动上传协议模式</translation>
    </message>
    <message>
        <source>比如：!^,则输入其ASCII的十六进制值：21 5E,对应十进制数为8542</source>
        <translation>比如：!^,则输入其ASCII的十六进制值：21 5E,对应十进制数为8542</translation>
    </message>
    <message>
        <source>比如：[],则输入其ASCII的十六进制值：5B 5D,对应十进制数为23389</source>
        <translation>比如：[],则输入其ASCII的十六进制值：5B 5D,对应十进制数为23389</translation>
    </message>
    <message>
        <source>比如工作时间间隔为50秒，若本参数为10，那即从40秒开时上传数据及进行一次记录</source>
        <translation>比如工作时间间隔为50秒，若本参数为10，那即从40秒开时上传数据及进行一次记录</translation>
    </message>
    <message>
        <source>再次进入休眠前数据上传的次数，建议1-3次</source>
        <translation>再次进入休眠前数据上传的次数，建议1-3次</translation>
    </message>
    <message>
        <source>秒 本参数仅在模式0时有用</source>
        <translation>秒 本参数仅在模式0时有用</translation>
    </message>
    <message>
        <source>在模式0时，定时记录时间间隔，单位为秒，值范围0-65000</source>
        <translation>在模式0时，定时记录时间间隔，单位为秒，值范围0-65000</translation>
    </message>
    <message>
        <source>支持的测点个数，值范围0-50</source>
        <translation>支持的测点个数，值范围0-50</translation>
    </message>
    <message>
        <source>默认值为2</source>
        <translation>默认值为2</translation>
    </message>
    <message>
        <source>重要参数</source>
        <translation>重要参数</translation>
    </message>
    <message>
        <source>通道1支持的测点数</source>
        <translation>通道1支持的测点数</translation>
    </message>
    <message>
        <source>通道2支持的测点数</source>
        <translation>通道2支持的测点数</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>存储状态监测</source>
        <translation>存储状态监测</translation>
    </message>
    <message>
        <source>时间间隔：</source>
        <translation>时间间隔：</translation>
    </message>
    <message>
        <source>秒   倒计时：</source>
        <translation>秒   倒计时：</translation>
    </message>
    <message>
        <source>秒后开始记录</source>
        <translation>秒后开始记录</translation>
    </message>
    <message>
        <source>开始监测</source>
        <translation>开始监测</translation>
    </message>
    <message>
        <source>水位量程校准</source>
        <translation>水位量程校准</translation>
    </message>
    <message>
        <source>缩放系数</source>
        <translation>缩放系数</translation>
    </message>
    <message>
        <source>MODBUS-RTU设置</source>
        <translation>MODBUS-RTU设置</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>功能号</source>
        <translation>功能号</translation>
    </message>
    <message>
        <source>数据长度</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <source>采集状态</source>
        <translation>采集状态</translation>
    </message>
    <message>
        <source>串口设置</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>串口号</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>一键读取所有记录</source>
        <translation>一键读取所有记录</translation>
    </message>
    <message>
        <source>快速下载</source>
        <translation>快速下载</translation>
    </message>
    <message>
        <source>下一块在上一块的回复收完、线路静默 3.5 个字符后即发出；某块读取失败后，本次下载其余各块按每块 600 毫秒的间隔读取。</source>
        <translation>下一块在上一块的回复收完、线路静默 3.5 个字符后即发出；某块读取失败后，本次下载其余各块按每块 600 毫秒的间隔读取。</translation>
    </message>
    <message>
        <source>状态观察窗</source>
        <translation>状态观察窗</translation>
    </message>
    <message>
        <source>清空观察窗</source>
        <translation>清空观察窗</translation>
    </message>
    <message>
        <source>传感器序列号自动搜索</source>
        <translation>传感器序列号自动搜索</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>通道号</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>通道数</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>自动搜索</source>
        <translation>自动搜索</translation>
    </message>
    <message>
        <source>对选定1个或多个通道进行序列号自动搜索并写入到模块序列号存储器</source>
        <translation>对选定1个或多个通道进行序列号自动搜索并写入到模块序列号存储器</translation>
    </message>
    <message>
        <source>读传感器序列号</source>
        <translation>读传感器序列号</translation>
    </message>
    <message>
        <source>读取总数</source>
        <translation>读取总数</translation>
    </message>
    <message>
        <source>读序列号</source>
        <translation>读序列号</translation>
    </message>
    <message>
        <source>保存序列号</source>
        <translation>保存序列号</translation>
    </message>
    <message>
        <source>序列号校对窗口</source>
        <translation>序列号校对窗口</translation>
    </message>
    <message>
        <source>64位一线传感器序列号</source>
        <translation>64位一线传感器序列号</translation>
    </message>
    <message>
        <source>(十六进制)</source>
        <translation>(十六进制)</translation>
    </message>
    <message>
        <source>批量导入序列号到设备</source>
        <translation>批量导入序列号到设备</translation>
    </message>
    <message>
        <source>传感器序号</source>
        <translation>传感器序号</translation>
    </message>
    <message>
        <source>定时时长</source>
        <translation>定时时长</translation>
    </message>
    <message>
        <source>从文件导入</source>
        <translation>从文件导入</translation>
    </message>
    <message>
        <source>第一个</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>自动导入</source>
        <translation>自动导入</translation>
    </message>
    <message>
        <source>停止导入</source>
        <translation>停止导入</translation>
    </message>
    <message>
        <source>操作前请确保传感器已接入到需要操作的设备指定通道</source>
        <translation>操作前请确保传感器已接入到需要操作的设备指定通道</translation>
    </message>
    <message>
        <source>写传感器序列号</source>
        <translation>写传感器序列号</translation>
    </message>
    <message>
        <source>位置编号</source>
        <translation>位置编号</translation>
    </message>
    <message>
        <source>手动读入</source>
        <translation>手动读入</translation>
    </message>
    <message>
        <source>有效记录总数（及指针）</source>
        <translation>有效记录总数（及指针）</translation>
    </message>
    <message>
        <source>条数</source>
        <translation>条数</translation>
    </message>
    <message>
        <source>指针</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>读记录信息</source>
        <translation>读记录信息</translation>
    </message>
    <message>
        <source>清条数</source>
        <translation>清条数</translation>
    </message>
    <message>
        <source> 确认清除</source>
        <translation> 确认清除</translation>
    </message>
    <message>
        <source>手动记录</source>
        <translation>手动记录</translation>
    </message>
    <message>
        <source>清指针</source>
        <translation>清指针</translation>
    </message>
    <message>
        <source>按记录按条读取（建议数据量较小及记录未中断过的情况下使用）</source>
        <translation>按记录按条读取（建议数据量较小及记录未中断过的情况下使用）</translation>
    </message>
    <message>
        <source>读取第  </source>
        <translation>读取第  </translation>
    </message>
    <message>
        <source>单条</source>
        <translation>单条</translation>
    </message>
    <message>
        <source>单页</source>
        <translation>单页</translation>
    </message>
    <message>
        <source>起始指针</source>
        <translation>起始指针</translation>
    </message>
    <message>
        <source>按条读取所有记录</source>
        <translation>按条读取所有记录</translation>
    </message>
    <message>
        <source>按页读取所有记录</source>
        <translation>按页读取所有记录</translation>
    </message>
    <message>
        <source>系统正在读取并转换数据，请耐心等待...</source>
        <translation>系统正在读取并转换数据，请耐心等待...</translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation>数据显示</translation>
    </message>
    <message>
        <source>数据源</source>
        <translation>数据源</translation>
    </message>
    <message>
        <source>处理数据</source>
        <translation>处理数据</translation>
    </message>
    <message>
        <source>处理并导出EXCEL</source>
        <translation>处理并导出EXCEL</translation>
    </message>
    <message>
        <source>清空显示区</source>
        <translation>清空显示区</translation>
    </message>
    <message>
        <source>实际使用测点总数</source>
        <translation>实际使用测点总数</translation>
    </message>
    <message>
        <source>MQTT 发布设置</source>
        <translation>MQTT 发布设置</translation>
    </message>
    <message>
        <source>循环采集时发布实时值</source>
        <translation>循环采集时发布实时值</translation>
    </message>
    <message>
        <source>系统证书</source>
        <translation>系统证书</translation>
    </message>
    <message>
        <source>保存密码的文件</source>
        <translation>保存密码的文件</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>CA 证书文件</source>
        <translation>CA 证书文件</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>密码文件</source>
        <translation>密码文件</translation>
    </message>
    <message>
        <source>主题前缀</source>
        <translation>主题前缀</translation>
    </message>
    <message>
        <source>站点</source>
        <translation>站点</translation>
    </message>
    <message>
        <source>队列（条）</source>
        <translation>队列（条）</translation>
    </message>
    <message>
        <source>端口“%1”无效，应为 1 到 65535 之间的整数。</source>
        <translation>端口“%1”无效，应为 1 到 65535 之间的整数。</translation>
    </message>
    <message>
        <source>队列“%1”无效，应为 1 到 1000000 之间的整数。</source>
        <translation>队列“%1”无效，应为 1 到 1000000 之间的整数。</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>保存CSV</source>
        <translation>保存CSV</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>总数 %1</source>
        <translation>总数 %1</translation>
    </message>
    <message>
        <source>最近%1次错误率 %2% (%3/%4)</source>
        <translation>最近%1次错误率 %2% (%3/%4)</translation>
    </message>
    <message>
        <source>最近%1次错误率 —</source>
        <translation>最近%1次错误率 —</translation>
    </message>
    <message>
        <source>请先选中要复制的记录。</source>
        <translation>请先选中要复制的记录。</translation>
    </message>
    <message>
        <source>已复制 %1 条记录。</source>
        <translation>已复制 %1 条记录。</translation>
    </message>
    <message>
        <source>通讯记录_%1.csv</source>
        <translation>通讯记录_%1.csv</translation>
    </message>
    <message>
        <source>保存通讯记录</source>
        <translation>保存通讯记录</translation>
    </message>
    <message>
        <source>通讯记录 %1 未能保存：%2</source>
        <translation>通讯记录 %1 未能保存：%2</translation>
    </message>
    <message>
        <source>已保存 %1 条记录到 %2</source>
        <translation>已保存 %1 条记录到 %2</translation>
    </message>
    <message>
        <source>报警在数值回到限值以内这么多之后才解除；按测点单位，空为不设</source>
        <translation>报警在数值回到限值以内这么多之后才解除；按测点单位，空为不设</translation>
    </message>
    <message>
        <source>在每个限值以内这么宽处先发预警；按测点单位，空为不设</source>
        <translation>在每个限值以内这么宽处先发预警；按测点单位，空为不设</translation>
    </message>
    <message>
        <source>回差</source>
        <translation>回差</translation>
    </message>
    <message>
        <source>预警带</source>
        <translation>预警带</translation>
    </message>
    <message>
        <source>测点 %1 报警：</source>
        <translation>测点 %1 报警：</translation>
    </message>
    <message>
        <source>报警：</source>
        <translation>报警：</translation>
    </message>
</context>
<context>
    <name>ui::AlarmAcknowledging</name>
    <message>
        <source>已审核</source>
        <translation>已审核</translation>
    </message>
    <message>
        <source>已批准</source>
        <translation>已批准</translation>
    </message>
    <message>
        <source>对该操作负责</source>
        <translation>对该操作负责</translation>
    </message>
    <message>
        <source>报警未确认：%1</source>
        <translation>报警未确认：%1</translation>
    </message>
    <message>
        <source>说明（发现了什么、做了什么）</source>
        <translation>说明（发现了什么、做了什么）</translation>
    </message>
    <message>
        <source>确认报警 %1：确认后监控服务不再重复通知。</source>
        <translation>确认报警 %1：确认后监控服务不再重复通知。</translation>
    </message>
    <message>
        <source>签名含义</source>
        <translation>签名含义</translation>
    </message>
    <message>
        <source>密码（再次输入以签名）</source>
        <translation>密码（再次输入以签名）</translation>
    </message>
    <message>
        <source>确认由 %1（%2）电子签名。</source>
        <translation>确认由 %1（%2）电子签名。</translation>
    </message>
    <message>
        <source>确认报警</source>
        <translation>确认报警</translation>
    </message>
    <message>
        <source>报警未确认：请从列表中选择签名含义。</source>
        <translation>报警未确认：请从列表中选择签名含义。</translation>
    </message>
    <message>
        <source>报警未确认：请填写说明。</source>
        <translation>报警未确认：请填写说明。</translation>
    </message>
    <message>
        <source>报警已确认，但电子签名未能存入存档</source>
        <translation>报警已确认，但电子签名未能存入存档</translation>
    </message>
    <message>
        <source>报警未确认</source>
        <translation>报警未确认</translation>
    </message>
</context>
<context>
    <name>ui::AlarmListDialog</name>
    <message>
        <source>确认报警…</source>
        <translation>确认报警…</translation>
    </message>
</context>
<context>
    <name>ui::AnalysisPage</name>
    <message>
        <source>不签名</source>
        <translation>不签名</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>已审核</translation>
    </message>
    <message>
        <source>已批准</source>
        <translation>已批准</translation>
    </message>
    <message>
        <source>对该操作负责</source>
        <translation>对该操作负责</translation>
    </message>
    <message>
        <source>电子签名</source>
        <translation>电子签名</translation>
    </message>
    <message>
        <source>密码（电子签名时再次输入）</source>
        <translation>密码（电子签名时再次输入）</translation>
    </message>
    <message>
        <source>报告未导出：请从列表中选择电子签名的含义。</source>
        <translation>报告未导出：请从列表中选择电子签名的含义。</translation>
    </message>
    <message>
        <source>报告未导出：%1</source>
        <translation>报告未导出：%1</translation>
    </message>
    <message>
        <source>报告未能记入审计记录，未签名，文件已删除</source>
        <translation>报告未能记入审计记录，未签名，文件已删除</translation>
    </message>
    <message>
        <source>已由 %1（%2）电子签名：%3。</source>
        <translation>已由 %1（%2）电子签名：%3。</translation>
    </message>
    <message>
        <source>电子签名未能存入存档，文件已删除</source>
        <translation>电子签名未能存入存档，文件已删除</translation>
    </message>
    <message>
        <source>电子签名未能存入存档，文件已删除：%1</source>
        <translation>电子签名未能存入存档，文件已删除：%1</translation>
    </message>
</context>
<context>
    <name>ui::FormLogic</name>
    <message>
        <source>登录</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>login.set 中有无法使用的设置，已按默认值：%1</source>
        <translation>login.set 中有无法使用的设置，已按默认值：%1</translation>
    </message>
</context>
<context>
    <name>writers</name>
    <message>
        <source>数值：原始读数，未经校准修正</source>
        <translation>数值：原始读数，未经校准修正</translation>
    </message>
    <message>
        <source>数值：校准后，按各传感器的校准记录修正（记录存档中的原始读数不变）</source>
        <translation>数值：校准后，按各传感器的校准记录修正（记录存档中的原始读数不变）</translation>
    </message>
    <message>
        <source>；%1 个数值没有有效的校准，按原始读数</source>
        <translation>；%1 个数值没有有效的校准，按原始读数</translation>
    </message>
    <message>
        <source>传感器校准：未读取校准记录</source>
        <translation>传感器校准：未读取校准记录</translation>
    </message>
    <message>
        <source>注意：%1 的传感器 %2 校准%3（到期日 %4）</source>
        <translation>注意：%1 的传感器 %2 校准%3（到期日 %4）</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>在本范围内到期</source>
        <translation>在本范围内到期</translation>
    </message>
    <message>
        <source>测点</source>
        <translation>测点</translation>
    </message>
    <message>
        <source>传感器序列号</source>
        <translation>传感器序列号</translation>
    </message>
    <message>
        <source>校准证书</source>
        <translation>校准证书</translation>
    </message>
    <message>
        <source>校准日期</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>到期日期</source>
        <translation>到期日期</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>没有序列号记录</source>
        <translation>没有序列号记录</translation>
    </message>
    <message>
        <source>站点：</source>
        <translation>站点：</translation>
    </message>
    <message>
        <source>（未设站点）</source>
        <translation>（未设站点）</translation>
    </message>
    <message>
        <source>记录仪：</source>
        <translation>记录仪：</translation>
    </message>
    <message>
        <source>生成工具：</source>
        <translation>生成工具：</translation>
    </message>
    <message>
        <source>时间基准：记录仪自身的时钟；记录时间为其读数，不带时区，不作夏令时换算</source>
        <translation>时间基准：记录仪自身的时钟；记录时间为其读数，不带时区，不作夏令时换算</translation>
    </message>
    <message>
        <source>时钟偏差：未从记录存档读取审计记录，不知道</source>
        <translation>时钟偏差：未从记录存档读取审计记录，不知道</translation>
    </message>
    <message>
        <source>时钟偏差：本范围的审计记录中没有校时，不知道记录仪时钟与电脑时钟的偏差</source>
        <translation>时钟偏差：本范围的审计记录中没有校时，不知道记录仪时钟与电脑时钟的偏差</translation>
    </message>
    <message>
        <source>时钟偏差：本范围内校时 %1 次</source>
        <translation>时钟偏差：本范围内校时 %1 次</translation>
    </message>
    <message>
        <source>%1 校时前记录仪时钟%2电脑 %3 s</source>
        <translation>%1 校时前记录仪时钟%2电脑 %3 s</translation>
    </message>
    <message>
        <source>快于</source>
        <translation>快于</translation>
    </message>
    <message>
        <source>慢于</source>
        <translation>慢于</translation>
    </message>
    <message>
        <source> 校时前的读数未记录</source>
        <translation> 校时前的读数未记录</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <source>：本报告不能说明这段时间的温度</source>
        <translation>：本报告不能说明这段时间的温度</translation>
    </message>
    <message>
        <source>注意：记录覆盖率 %1，低于要求的 %2</source>
        <translation>注意：记录覆盖率 %1，低于要求的 %2</translation>
    </message>
    <message>
        <source>本范围内没有该测点的记录</source>
        <translation>本范围内没有该测点的记录</translation>
    </message>
    <message>
        <source>未设限值，%1 条记录未与限值比较</source>
        <translation>未设限值，%1 条记录未与限值比较</translation>
    </message>
    <message>
        <source>全部 %1 条记录均在限值内</source>
        <translation>全部 %1 条记录均在限值内</translation>
    </message>
    <message>
        <source>有 %1 次超出限值（其中 %2 次达到报警延时），超限时长共 %3</source>
        <translation>有 %1 次超出限值（其中 %2 次达到报警延时），超限时长共 %3</translation>
    </message>
    <message>
        <source>记录数据分析报告</source>
        <translation>记录数据分析报告</translation>
    </message>
    <message>
        <source>时间范围：</source>
        <translation>时间范围：</translation>
    </message>
    <message>
        <source> 至 </source>
        <translation> 至 </translation>
    </message>
    <message>
        <source>记录条数：%1</source>
        <translation>记录条数：%1</translation>
    </message>
    <message>
        <source>记录间隔：</source>
        <translation>记录间隔：</translation>
    </message>
    <message>
        <source>生成时间：</source>
        <translation>生成时间：</translation>
    </message>
    <message>
        <source>温度单位：</source>
        <translation>温度单位：</translation>
    </message>
    <message>
        <source>&#x3000;平均动力学温度 (MKT) ΔH/R = </source>
        <translation>&#x3000;平均动力学温度 (MKT) ΔH/R = </translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>结论（各测点记录与其限值的比较）</source>
        <translation>结论（各测点记录与其限值的比较）</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>超限记录</source>
        <translation>超限记录</translation>
    </message>
    <message>
        <source>使用的限值</source>
        <translation>使用的限值</translation>
    </message>
    <message>
        <source>记录间断（记录缺失超过两个记录间隔）</source>
        <translation>记录间断（记录缺失超过两个记录间隔）</translation>
    </message>
    <message>
        <source>审计记录（本范围内对该记录仪的写入与存档操作）</source>
        <translation>审计记录（本范围内对该记录仪的写入与存档操作）</translation>
    </message>
    <message>
        <source>传感器序列号（本范围内各测点的传感器）</source>
        <translation>传感器序列号（本范围内各测点的传感器）</translation>
    </message>
    <message>
        <source>传感器校准（各测点传感器的校准证书与到期日）</source>
        <translation>传感器校准（各测点传感器的校准证书与到期日）</translation>
    </message>
    <message>
        <source>数据链摘要</source>
        <translation>数据链摘要</translation>
    </message>
    <message>
        <source>审计记录、传感器序列号与数据链摘要</source>
        <translation>审计记录、传感器序列号与数据链摘要</translation>
    </message>
    <message>
        <source>本报告不是从记录存档生成的，不含审计记录、传感器序列号和数据链摘要。</source>
        <translation>本报告不是从记录存档生成的，不含审计记录、传感器序列号和数据链摘要。</translation>
    </message>
    <message>
        <source>签字</source>
        <translation>签字</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>记录数据分析报告 </source>
        <translation>记录数据分析报告 </translation>
    </message>
    <message>
        <source> · 生成于 </source>
        <translation> · 生成于 </translation>
    </message>
    <message>
        <source>编制本报告，并已与记录存档核对</source>
        <translation>编制本报告，并已与记录存档核对</translation>
    </message>
    <message>
        <source>审核本报告，同意其内容</source>
        <translation>审核本报告，同意其内容</translation>
    </message>
    <message>
        <source>站号 %1</source>
        <translation>站号 %1</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>未设</source>
        <translation>未设</translation>
    </message>
    <message>
        <source>高于上限</source>
        <translation>高于上限</translation>
    </message>
    <message>
        <source>低于下限</source>
        <translation>低于下限</translation>
    </message>
    <message>
        <source>记录数</source>
        <translation>记录数</translation>
    </message>
    <message>
        <source>首条
末条</source>
        <translation>首条
末条</translation>
    </message>
    <message>
        <source>最小值
时间</source>
        <translation>最小值
时间</translation>
    </message>
    <message>
        <source>最大值
时间</source>
        <translation>最大值
时间</translation>
    </message>
    <message>
        <source>平均值
标准差</source>
        <translation>平均值
标准差</translation>
    </message>
    <message>
        <source>报警 /
超限</source>
        <translation>报警 /
超限</translation>
    </message>
    <message>
        <source>超限时长
最长</source>
        <translation>超限时长
最长</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>极值</source>
        <translation>极值</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>
（其后记录缺失）</source>
        <translation>
（其后记录缺失）</translation>
    </message>
    <message>
        <source>
（至范围末尾）</source>
        <translation>
（至范围末尾）</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否（短于延时）</source>
        <translation>否（短于延时）</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>报警延时</source>
        <translation>报警延时</translation>
    </message>
    <message>
        <source>最后一条记录</source>
        <translation>最后一条记录</translation>
    </message>
    <message>
        <source>下一条记录</source>
        <translation>下一条记录</translation>
    </message>
    <message>
        <source>间断时长</source>
        <translation>间断时长</translation>
    </message>
    <message>
        <source>姓名于 %1 导出报告时填写。本报告带电子签名（见上）：报告文件的 SHA-256 摘要记入存档，logger-tool report verify 文件 可查验本文件签名后是否被更改。</source>
        <translation>姓名于 %1 导出报告时填写。本报告带电子签名（见上）：报告文件的 SHA-256 摘要记入存档，logger-tool report verify 文件 可查验本文件签名后是否被更改。</translation>
    </message>
    <message>
        <source>姓名于 %1 导出报告时填写。本栏为纸面签字：签名与日期须在打印件上手写，本报告不含电子签名。</source>
        <translation>姓名于 %1 导出报告时填写。本栏为纸面签字：签名与日期须在打印件上手写，本报告不含电子签名。</translation>
    </message>
    <message>
        <source>编制人：</source>
        <translation>编制人：</translation>
    </message>
    <message>
        <source>审核人：</source>
        <translation>审核人：</translation>
    </message>
    <message>
        <source>电子签名：%1（账户 %2）  时间：%3  含义：%4</source>
        <translation>电子签名：%1（账户 %2）  时间：%3  含义：%4</translation>
    </message>
    <message>
        <source>签名：</source>
        <translation>签名：</translation>
    </message>
    <message>
        <source>日期时间：</source>
        <translation>日期时间：</translation>
    </message>
    <message>
        <source>签字含义：</source>
        <translation>签字含义：</translation>
    </message>
    <message>
        <source>测点 %1</source>
        <translation>测点 %1</translation>
    </message>
    <message>
        <source>unconfirmed（范围前后没有读取核对）</source>
        <translation>unconfirmed（范围前后没有读取核对）</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>用户@主机</source>
        <translation>用户@主机</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>原值（最后读取值）</source>
        <translation>原值（最后读取值）</translation>
    </message>
    <message>
        <source>新值</source>
        <translation>新值</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>
（读取于 </source>
        <translation>
（读取于 </translation>
    </message>
    <message>
        <source>）</source>
        <translation>）</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>首次见到
最后见到</source>
        <translation>首次见到
最后见到</translation>
    </message>
    <message>
        <source>核对</source>
        <translation>核对</translation>
    </message>
    <message>
        <source>已由读取核对</source>
        <translation>已由读取核对</translation>
    </message>
    <message>
        <source>只有写入，未读回</source>
        <translation>只有写入，未读回</translation>
    </message>
    <message>
        <source>范围内更换：%1 至 %2 之间</source>
        <translation>范围内更换：%1 至 %2 之间</translation>
    </message>
    <message>
        <source>（无传感器）</source>
        <translation>（无传感器）</translation>
    </message>
    <message>
        <source>记录存档：</source>
        <translation>记录存档：</translation>
    </message>
    <message>
        <source>数据链第 %1 环，SHA-256 摘要：</source>
        <translation>数据链第 %1 环，SHA-256 摘要：</translation>
    </message>
    <message>
        <source>该环覆盖本报告所依据的记录、审计记录和序列号记录，及其之前的每一环。日后核对：在存有该存档的电脑上运行以下命令（--digest 后写上面的摘要），它重新计算整条数据链，并比较第 %1 环的摘要：</source>
        <translation>该环覆盖本报告所依据的记录、审计记录和序列号记录，及其之前的每一环。日后核对：在存有该存档的电脑上运行以下命令（--digest 后写上面的摘要），它重新计算整条数据链，并比较第 %1 环的摘要：</translation>
    </message>
    <message>
        <source>logger-tool archive verify --link %1 --digest &lt;摘要&gt;</source>
        <translation>logger-tool archive verify --link %1 --digest &lt;摘要&gt;</translation>
    </message>
    <message>
        <source>数据链完整，且第 %1 环的摘要仍为上值（命令以 0 结束），即表明这些内容自本报告生成以来未被改动。</source>
        <translation>数据链完整，且第 %1 环的摘要仍为上值（命令以 0 结束），即表明这些内容自本报告生成以来未被改动。</translation>
    </message>
    <message>
        <source>本范围的内容不在数据链中，没有可核对的摘要。</source>
        <translation>本范围的内容不在数据链中，没有可核对的摘要。</translation>
    </message>
    <message>
        <source>本范围有 %1 条记录在数据链启用之前存入，不在上述摘要覆盖之内。</source>
        <translation>本范围有 %1 条记录在数据链启用之前存入，不在上述摘要覆盖之内。</translation>
    </message>
    <message>
        <source>本范围内没有记录（no records in this range）</source>
        <translation>本范围内没有记录（no records in this range）</translation>
    </message>
    <message>
        <source>测点设置（标题、单位、限值、报警延时）及其审计记录</source>
        <translation>测点设置（标题、单位、限值、报警延时）及其审计记录</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>审计记录</source>
        <translation>审计记录</translation>
    </message>
    <message>
        <source>—（设置早于审计，不在数据链中）</source>
        <translation>—（设置早于审计，不在数据链中）</translation>
    </message>
    <message>
        <source>第 %1 条（数据链第 %2 环）</source>
        <translation>第 %1 条（数据链第 %2 环）</translation>
    </message>
</context>
</TS>
